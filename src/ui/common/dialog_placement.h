#pragma once

class QWidget;

// Dialogs stand over the main window: centred, or on its bottom edge during start-up.
namespace mx::ui {

void PlaceDialog(QWidget* dialog, const QWidget* main_window, bool startup_phase);

}  // namespace mx::ui
