/*
 * Builds the scores dialog from a score listing that is read once, at construction. It holds the
 * list of entries, a hidden read-only field with the print text, and buttons whose set and
 * arrangement depend on the layout. Each closing button records a FollowUp and accepts, and the
 * opener does the follow-up work. Paste to e-mail first puts the encoded text on the clipboard and
 * keeps it for email_text(). Print closes only when printing succeeds, while Find file and Help
 * leave the dialog open.
 */
#include "ui/moralix/scores_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <chrono>

#include "common/date_text.h"
#include "platform/clipboard.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "platform/text.h"
#include "scores/score_block_encoder.h"
#include "scores/score_handover.h"
#include "scores/score_list.h"
#include "shell/field_printing.h"
#include "ui/common/open_folder.h"
#include "ui/moralix/field_printer.h"

namespace mx::ui {

namespace {

// Today's local calendar date, which is passed to the e-mail encoding.
std::chrono::year_month_day Today() {
  LocalDateTime now = ToLocalDateTime(std::chrono::system_clock::now());
  return std::chrono::year_month_day{std::chrono::year(now.year),
                                     std::chrono::month(static_cast<unsigned>(now.month)),
                                     std::chrono::day(static_cast<unsigned>(now.day))};
}

}  // namespace

ScoresDialog::ScoresDialog(DialogHost& host, Inputs inputs, Services services, QWidget* parent)
    : TutorDialog(host, parent), inputs_(std::move(inputs)), services_(services) {
  setObjectName(inputs_.layout == Layout::kFull ? QStringLiteral("View1")
                                                : QStringLiteral("View2"));
  setWindowTitle(platform::ToQString(kScoresDialogTitle));
  setAccessibleName(windowTitle());

  // The list and the print text do not follow later changes to the file.
  ScoreListing listing = ReadScoreListing(inputs_.score_file);
  print_text_ = listing.print_text;

  auto* caption = new QLabel(platform::ToQString(kScoresDialogCaption), this);
  list_ = new QListWidget(this);
  list_->setAccessibleName(QStringLiteral("Highest scores"));
  for (const std::string& entry : listing.entries) list_->addItem(platform::ToQString(entry));
  list_->setMinimumSize(440, 260);
  caption->setBuddy(list_);

  print_field_ = new QPlainTextEdit(this);
  print_field_->setReadOnly(true);
  print_field_->setPlainText(platform::ToQString(listing.print_text));
  print_field_->setAccessibleName(QStringLiteral("Scores as printed"));
  print_field_->hide();

  // Close comes first in the focus order, so that Enter closes the dialog.
  AddButton("Close", &ScoresDialog::Close);
  if (inputs_.layout == Layout::kFull) {
    AddButton("Paste to e-mail", &ScoresDialog::PasteToEmail);
    AddButton("Copy to flash drive", &ScoresDialog::CopyToFlashDrive);
    AddButton("Copy to desktop", &ScoresDialog::CopyToDesktop);
    AddButton("Find file", &ScoresDialog::FindFile);
    AddButton("Print", &ScoresDialog::Print);
    AddButton("Help", &ScoresDialog::ShowHelp);
  } else {
    AddButton("Print", &ScoresDialog::Print);
    AddButton("Paste to e-mail", &ScoresDialog::PasteToEmail);
  }
  // buttons_ is keyed by caption text. Every button has autoDefault off, so Close is the only
  // default button that Enter triggers.
  QPushButton* close = buttons_.at(QStringLiteral("Close"));
  close->setDefault(true);

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(caption);
  if (inputs_.layout == Layout::kFull) {
    auto* row = new QHBoxLayout;
    row->addWidget(list_, 1);
    auto* column = new QVBoxLayout;
    // These captions must match the ones passed to AddButton exactly, because std::map::at throws
    // on a missing key.
    for (const char* name : {"Paste to e-mail", "Copy to flash drive", "Copy to desktop",
                             "Find file", "Print", "Help"}) {
      column->addWidget(buttons_.at(QString::fromLatin1(name)));
    }
    column->addStretch();
    column->addWidget(close);
    row->addLayout(column);
    outer->addLayout(row, 1);
  } else {
    outer->addWidget(list_, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const char* name : {"Print", "Paste to e-mail", "Close"}) {
      row->addWidget(buttons_.at(QString::fromLatin1(name)));
    }
    outer->addLayout(row);
  }
  // The print field stays hidden, so the layout gives it no space.
  outer->addWidget(print_field_);
  close->setFocus();

  host_.SpeakPrompt(listing.spoken);
}

QPushButton* ScoresDialog::button(const QString& caption) const {
  auto found = buttons_.find(caption);
  return found == buttons_.end() ? nullptr : found->second;
}

// The button's text becomes its map key. A repeated caption would replace the earlier entry, while
// both buttons would stay in the dialog.
void ScoresDialog::AddButton(const char* caption, void (ScoresDialog::*action)()) {
  auto* button = new QPushButton(QString::fromLatin1(caption), this);
  button->setAccessibleName(button->text());
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this, action);
  buttons_[button->text()] = button;
}

// The follow-up is set before accept(), because the opener reads follow_up() after the dialog has
// closed.
void ScoresDialog::CloseFor(FollowUp follow_up) {
  follow_up_ = follow_up;
  accept();
}

void ScoresDialog::PasteToEmail() {
  FileValue<std::string> text =
      EncodeScoreFile(inputs_.score_file, inputs_.names.first, inputs_.names.last, Today());
  // On failure the dialog stays open and the clipboard is left untouched.
  if (!text) {
    services_.messages.ShowMessage(inputs_.message_owner, std::string(kErrorReadingFile));
    return;
  }
  email_text_ = std::move(*text);
  // Only the text before the first NUL byte goes to the clipboard, while email_text_ keeps the
  // whole string for the follow-up. With no NUL, find returns npos and substr takes everything.
  platform::WriteClipboard(platform::ToQString(email_text_.substr(0, email_text_.find('\0'))),
                           /*tutor_mark=*/true);
  CloseFor(FollowUp::kEmailQuestion);
}

void ScoresDialog::Print() {
  // The dialog closes, with no follow-up, only when PrintAndReport returns true; otherwise it
  // stays open.
  if (PrintAndReport(services_.printer, services_.messages, FieldOfText(print_text_), this,
                     std::string(kScoresDocumentName), kPrintMeasuringPoints, inputs_.main_face)) {
    Close();
  }
}

void ScoresDialog::FindFile() {
  OpenFolder(services_.urls, inputs_.score_file.parent_path());
}

void ScoresDialog::ShowHelp() {
  services_.messages.ShowMessage(inputs_.message_owner, std::string(kScoresHelpMessage));
}

}  // namespace mx::ui
