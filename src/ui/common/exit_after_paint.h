#pragma once

#include <QObject>

class QWidget;

// For the start-up benchmarks: with the environment variable MORALIX_EXIT_AFTER_PAINT set, the
// program prints "painted" once its main window has been painted, and ends.
namespace mx::ui {

class ExitAfterPaint : public QObject {
 public:
  explicit ExitAfterPaint(QWidget* window) : window_(window) {}
  // Watches the application when the environment asks for it.
  void InstallWhenAsked();
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  bool done_ = false;
};

}  // namespace mx::ui
