#pragma once

#include <optional>
#include <vector>

#include "shell/auditory_menu.h"
#include "ui/moralix/tutor_dialog.h"

class QListWidget;
class QPushButton;

// "Auditory menu": the Alt-key commands in one list, each read aloud as the student moves to
// it; OK (or ENTER) runs the chosen one once the dialog has closed.
namespace mx::ui {

class AuditoryMenuDialog : public TutorDialog {
  Q_OBJECT
 public:
  // automatic_reading: the check mark of the automatic-reading entry.
  AuditoryMenuDialog(DialogHost& host, bool automatic_reading, QWidget* parent);

  QListWidget* list() const { return list_; }
  // The command of the entry chosen with OK, once accepted.
  std::optional<int> chosen() const { return chosen_; }

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SpeakEntry(bool welcome);

  std::vector<AuditoryMenuEntry> entries_;
  QListWidget* list_;
  std::optional<int> chosen_;
  bool automatic_reading_;
};

}  // namespace mx::ui
