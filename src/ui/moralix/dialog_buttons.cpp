/*
 * Builds an OK and Cancel button box owned by the dialog. It wires the box's accepted and rejected
 * signals to the dialog's accept and reject, and hands back both buttons through the optional
 * out-pointers.
 */
#include "ui/moralix/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace mx::ui {

QDialogButtonBox* OkCancelButtons(QDialog* dialog, QPushButton** ok, QPushButton** cancel) {
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* ok_button = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel_button =
      buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  ok_button->setAccessibleName(QStringLiteral("OK"));
  cancel_button->setAccessibleName(QStringLiteral("Cancel"));
  // OK is the default button, so Enter accepts the dialog.
  ok_button->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  // Either out-pointer may be null when the caller does not need that button.
  if (ok != nullptr) *ok = ok_button;
  if (cancel != nullptr) *cancel = cancel_button;
  return buttons;
}

}  // namespace mx::ui
