#include "ui/common/dialog_placement.h"

#include <QScreen>
#include <QWidget>

#include "common/window_layout.h"

namespace mx::ui {

void PlaceDialog(QWidget* dialog, const QWidget* main_window, bool startup_phase) {
  if (dialog == nullptr || main_window == nullptr) return;
  QRect main = main_window->frameGeometry();
  QSize size = dialog->frameGeometry().size();
  if (!dialog->isVisible()) size = dialog->sizeHint().expandedTo(dialog->minimumSize());
  QScreen* screen = main_window->screen();
  QRect full = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
  int caption = main_window->geometry().top() - main_window->frameGeometry().top();
  Point at = mx::PlaceDialog(size.width(), size.height(),
                             {main.left(), main.top(), main.width(), main.height()}, full.width(),
                             full.height(), caption, startup_phase);
  dialog->move(at.x, at.y);
}

}  // namespace mx::ui
