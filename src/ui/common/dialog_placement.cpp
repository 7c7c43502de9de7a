/*
 * Shrinks a dialog that is larger than its screen's free area, then places it over the main
 * window. FitDialogToScreen lowers the minimum sizes of the dialog's scroll areas, lifts a
 * fixed-size layout constraint so the dialog can shrink, and resizes it. PlaceDialog runs that
 * first, then passes the dialog's size, the main window's frame, the screen size and the caption
 * height to mx::PlaceDialog for the position.
 */
#include "ui/common/dialog_placement.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "common/window_layout.h"

namespace mx::ui {

namespace {

// A list or text view shrinks to this many lines, and to this many average characters wide.
constexpr int kShrunkLines = 3;
constexpr int kShrunkCharacters = 16;

// A shown dialog keeps its current size; a hidden one asks for its size hint, but no less than its
// minimum size.
QSize WantedSize(const QWidget* dialog) {
  if (dialog->isVisible()) return dialog->size();
  return dialog->sizeHint().expandedTo(dialog->minimumSize());
}

// Takes the larger of the frame's extra height and the style's title bar height, so a window whose
// frame adds nothing still counts a caption.
int CaptionHeight(const QWidget* dialog) {
  int frame = dialog->frameGeometry().height() - dialog->height();
  return std::max(frame, dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

}  // namespace

void FitDialogToScreen(QWidget* dialog, const QWidget* main_window) {
  const QScreen* screen = main_window != nullptr ? main_window->screen() : dialog->screen();
  if (dialog == nullptr || screen == nullptr) return;
  int caption = CaptionHeight(dialog);
  // Room for the caption, and for the caption's worth a placement may let the dialog overhang.
  QSize room = screen->availableGeometry().size() - QSize(caption, 2 * caption);
  QSize wanted = WantedSize(dialog);
  // A dialog that already fits is left untouched.
  if (wanted.width() <= room.width() && wanted.height() <= room.height()) return;
  for (QAbstractScrollArea* view : dialog->findChildren<QAbstractScrollArea*>()) {
    QFontMetrics metrics = view->fontMetrics();
    int frame = 2 * view->frameWidth();
    int height = metrics.height() * kShrunkLines + frame;
    int width = metrics.averageCharWidth() * kShrunkCharacters + frame;
    // A minimum is lowered only when it is above the shrunk size, and only in the direction that
    // overflows.
    if (wanted.height() > room.height() && view->minimumHeight() > height) {
      view->setMinimumHeight(height);
    }
    if (wanted.width() > room.width() && view->minimumWidth() > width) {
      view->setMinimumWidth(width);
    }
  }
  if (QLayout* layout = dialog->layout()) {
    if (layout->sizeConstraint() == QLayout::SetFixedSize) {
      layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    }
    layout->activate();
  }
  // The new size is at most the room, but never below what the layout can hold.
  dialog->resize(wanted.boundedTo(room).expandedTo(dialog->minimumSizeHint()));
}

void PlaceDialog(QWidget* dialog, const QWidget* main_window, bool startup_phase) {
  if (dialog == nullptr || main_window == nullptr) return;
  FitDialogToScreen(dialog, main_window);
  QRect main = main_window->frameGeometry();
  QSize size = dialog->frameGeometry().size();
  if (!dialog->isVisible()) size = dialog->sizeHint().expandedTo(dialog->minimumSize());
  QScreen* screen = main_window->screen();
  // Without a screen, a 1024 by 768 screen is assumed.
  QRect full = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
  int caption = main_window->geometry().top() - main_window->frameGeometry().top();
  Point at = mx::PlaceDialog(size.width(), size.height(),
                             {main.left(), main.top(), main.width(), main.height()}, full.width(),
                             full.height(), caption, startup_phase);
  dialog->move(at.x, at.y);
}

}  // namespace mx::ui
