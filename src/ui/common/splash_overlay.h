#pragma once

#include <QLabel>
#include <string>

// Text drawn large across a window (the update's "Getting update from Web ...", the greeting
// after an update), above whatever the window shows and gone again without a trace.
namespace mx::ui {

class SplashOverlay : public QLabel {
  Q_OBJECT
 public:
  // Covers the widget (a window's client area).
  explicit SplashOverlay(QWidget* window);
  // Shows the text (Windows-1252) filling the window; an empty text hides it.
  void ShowText(const std::string& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fit();
};

}  // namespace mx::ui
