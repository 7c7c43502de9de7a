#pragma once

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "ui/common/online_host.h"

// The about box: the version, a description, and link buttons to the web sites and to the
// folders of the program and of its data.
namespace mx::ui {

// A button drawn as a link: navy text, bold and underlined while it has the focus; pointing at
// it gives it the focus.
class LinkButton : public QPushButton {
  Q_OBJECT
 public:
  LinkButton(const QString& text, QString hint, QWidget* parent);
  const QString& hint() const { return hint_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  QString hint_;
};

class AboutBox : public ProgramDialog {
  Q_OBJECT
 public:
  enum class Link { kHomePage, kDownloadPage, kProgram, kData, kAlternateDownloadPage };

  AboutBox(DialogHost& host, platform::UrlOpener& urls, const OnlinePlaces& places,
           QWidget* parent);

  // The button of a link; nullptr when the build has no sites for it.
  LinkButton* link_button(Link link) const;
  QPushButton* ok_button() const { return ok_; }
  const QString& version_text() const { return version_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void AddLink(Link link, const QString& text, const QString& hint, std::function<void()> open);

  QString version_;
  QPushButton* ok_ = nullptr;
  std::vector<std::pair<Link, LinkButton*>> links_;
  QWidget* links_area_ = nullptr;
};

}  // namespace mx::ui
