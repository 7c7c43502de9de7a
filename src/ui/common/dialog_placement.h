#pragma once

class QWidget;

// Dialogs stand over the main window: centred, or on its bottom edge during start-up; and they
// fit the screen.
namespace mx::ui {

// Fits the dialog to the screen (FitDialogToScreen), then places it.
void PlaceDialog(QWidget* dialog, const QWidget* main_window, bool startup_phase);

// A dialog larger than the screen's free area (a small screen, a large scale factor) gets
// smaller: its lists and text views give up height and width down to a few lines, so its
// buttons stay on the screen.
void FitDialogToScreen(QWidget* dialog, const QWidget* main_window);

}  // namespace mx::ui
