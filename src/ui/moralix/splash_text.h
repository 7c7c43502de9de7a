#pragma once

#include <QWidget>

#include "preferences/colours.h"

// A short text drawn large across the middle of the window, over the screen: centred, eleven
// twelfths of the width wide, on the screen colour. It is not part of the screen's text and goes
// away when the screen next changes.
namespace mx::ui {

class SplashText : public QWidget {
  Q_OBJECT
 public:
  // Covers the area (the window's client area below the menu bar).
  explicit SplashText(QWidget* area);

  void Show(const QString& text, const ColourPair& colours);
  const QString& text() const { return text_; }
  // The pixel height the text is drawn with.
  int font_height() const { return font_height_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  ColourPair colours_;
  int font_height_ = 0;
};

}  // namespace mx::ui
