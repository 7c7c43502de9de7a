#pragma once

#include <QString>
#include <filesystem>
#include <map>
#include <string>

#include "preferences/name.h"
#include "ui/moralix/tutor_dialog.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace mx::platform {
class MessageService;
class UrlOpener;
}  // namespace mx::platform

// "View Scores (on Score.mx file)": the best score of each person and exercise in the score
// file, and the ways to hand them to the teacher. The full layout (from the Tools menu) has
// every button; the reduced layout (the tutor started with a score file) has Print, Paste to
// e-mail and Close. What follows the dialog's closing (the e-mail question, the copy to the
// desktop or to a flash drive) is left to whoever opened it: see follow_up().
namespace mx::ui {

class FieldPrinter;

class ScoresDialog : public TutorDialog {
  Q_OBJECT
 public:
  enum class Layout { kFull, kReduced };
  // What the dialog was closed for.
  enum class FollowUp { kNone, kEmailQuestion, kCopyToDesktop, kCopyToFlashDrive };

  struct Inputs {
    Layout layout = Layout::kFull;
    std::filesystem::path score_file;
    Identity names;          // for the e-mail's header
    std::string main_face;   // the font the scores are printed in
    QWidget* message_owner;  // the main window; nullptr in the reduced layout
  };
  struct Services {
    platform::MessageService& messages;
    platform::UrlOpener& urls;
    FieldPrinter& printer;
  };

  ScoresDialog(DialogHost& host, Inputs inputs, Services services, QWidget* parent);

  FollowUp follow_up() const { return follow_up_; }
  // The e-mail text put on the clipboard (FollowUp::kEmailQuestion), Windows-1252.
  const std::string& email_text() const { return email_text_; }

  QListWidget* list() const { return list_; }
  QPlainTextEdit* print_field() const { return print_field_; }
  // The button with this caption ("Print", "Close" ...), or nullptr.
  QPushButton* button(const QString& caption) const;

 private:
  void AddButton(const char* caption, void (ScoresDialog::*action)());
  void CloseFor(FollowUp follow_up);
  void PasteToEmail();
  void Print();
  void FindFile();
  void ShowHelp();
  void CopyToDesktop() { CloseFor(FollowUp::kCopyToDesktop); }
  void CopyToFlashDrive() { CloseFor(FollowUp::kCopyToFlashDrive); }
  void Close() { CloseFor(FollowUp::kNone); }

  Inputs inputs_;
  Services services_;
  QListWidget* list_;
  QPlainTextEdit* print_field_;
  std::map<QString, QPushButton*> buttons_;
  FollowUp follow_up_ = FollowUp::kNone;
  std::string print_text_;  // what the hidden print field holds, Windows-1252
  std::string email_text_;
};

}  // namespace mx::ui
