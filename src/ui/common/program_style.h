#pragma once

#include <QProxyStyle>

// The programs' style: the platform's own, with two changes. Help balloons appear after 200 ms.
// The chevron of a menu bar too narrow for its items is drawn rather than read from a picture
// file: reading it makes Qt load every image-format plugin while the window is being built,
// which took a noticeable part of the start-up time.
namespace mx::ui {

class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle();

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

}  // namespace mx::ui
