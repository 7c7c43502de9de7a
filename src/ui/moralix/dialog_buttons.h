#pragma once

class QDialog;
class QDialogButtonBox;
class QPushButton;

// The "OK" and "Cancel" row of the tutor's dialogs: OK is the default button, Cancel and Escape
// reject.
namespace mx::ui {

QDialogButtonBox* OkCancelButtons(QDialog* dialog, QPushButton** ok = nullptr,
                                  QPushButton** cancel = nullptr);

}  // namespace mx::ui
