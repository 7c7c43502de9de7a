/*
 * Quits the program once the watched window is first painted, but only when the environment
 * variable is set. The filter sees every object's events in the application and acts once.
 */
#include "ui/common/exit_after_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace mx::ui {

void ExitAfterPaint::InstallWhenAsked() {
  if (std::getenv("MORALIX_EXIT_AFTER_PAINT") != nullptr) qApp->installEventFilter(this);
}

bool ExitAfterPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !done_) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && widget->window() == window_) {
      done_ = true;
      // After the whole window's paint pass, which this event begins.
      QTimer::singleShot(0, qApp, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
  }
  // Returns false so that every event, the paint included, still reaches its object.
  return false;
}

}  // namespace mx::ui
