/*
 * Builds the auditory menu as a list whose rows match entries_ one to one, so a row index picks
 * both the spoken text and the command. Each row is spoken through the dialog host: the current
 * row with a welcome when the dialog shows, and every row the student moves to after that.
 * Accepting stores the current row's command in chosen_ before the base accept runs, so the
 * caller's finished handler can read it.
 */
#include "ui/moralix/auditory_menu_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text.h"

namespace mx::ui {

AuditoryMenuDialog::AuditoryMenuDialog(DialogHost& host, bool automatic_reading, QWidget* parent)
    : TutorDialog(host, parent),
      entries_(AuditoryMenuEntries()),
      automatic_reading_(automatic_reading) {
  setObjectName(QStringLiteral("AuditoryMenu"));
  setWindowTitle(platform::ToQString(kAuditoryMenuTitle));
  list_ = new QListWidget(this);
  list_->setAccessibleName(QStringLiteral("Auditory commands"));
  list_->setAccessibleDescription(
      QStringLiteral("Choose a command with the arrow keys and press Enter to run it"));
  for (const AuditoryMenuEntry& entry : entries_) {
    auto* item = new QListWidgetItem(platform::ToQString(entry.text), list_);
    if (entry.checkable) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      // Only checkable entries get a check mark, and they all take the one automatic_reading flag.
      item->setCheckState(automatic_reading_ ? Qt::Checked : Qt::Unchecked);
    }
  }
  // This row is set before currentRowChanged is connected, so it is not spoken here; showEvent
  // speaks it together with the welcome.
  list_->setCurrentRow(0);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = NamedButton(QStringLiteral("OK"), this);
  QPushButton* cancel = NamedButton(QStringLiteral("Cancel"), this);
  buttons->addButton(ok, QDialogButtonBox::AcceptRole);
  buttons->addButton(cancel, QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &AuditoryMenuDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &AuditoryMenuDialog::reject);
  connect(list_, &QListWidget::currentRowChanged, this, [this] { SpeakEntry(false); });
  // Enter or a double-click on an item accepts, just like OK.
  connect(list_, &QListWidget::itemActivated, this, &AuditoryMenuDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(buttons);
  list_->setMinimumWidth(360);
  // The height fits every row: rows of 20 pixels and 8 entries give 20*8+8 = 168 pixels.
  list_->setMinimumHeight(list_->sizeHintForRow(0) * static_cast<int>(entries_.size()) + 8);
  list_->setFocus();
}

void AuditoryMenuDialog::showEvent(QShowEvent* event) {
  TutorDialog::showEvent(event);
  SpeakEntry(true);
}

void AuditoryMenuDialog::SpeakEntry(bool welcome) {
  int row = list_->currentRow();
  // With no current row, as in an empty list, nothing is spoken.
  if (row < 0) return;
  const AuditoryMenuEntry& entry = entries_[static_cast<std::size_t>(row)];
  std::string text = welcome ? std::string(kAuditoryMenuWelcome) + " " : std::string();
  text += entry.text;
  // The on/off word comes from automatic_reading_ as given at construction, not from the item's
  // check state.
  if (entry.checkable) text += automatic_reading_ ? ", now on" : ", now off";
  host_.SpeakPrompt(text);
}

void AuditoryMenuDialog::accept() {
  int row = list_->currentRow();
  // With no current row, chosen_ stays empty and the dialog still closes as accepted.
  if (row >= 0) chosen_ = entries_[static_cast<std::size_t>(row)].command;
  TutorDialog::accept();
}

}  // namespace mx::ui
