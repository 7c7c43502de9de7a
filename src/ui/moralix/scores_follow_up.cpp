/*
 * Carries out what a closed scores dialog reported, with every question and report going through
 * the message service. A plain close and the flash-drive copy do nothing here.
 */
#include "ui/moralix/scores_follow_up.h"

#include <QStandardPaths>

#include "platform/paths.h"
#include "platform/services.h"
#include "scores/score_handover.h"

namespace mx::ui {

std::filesystem::path DesktopFolder() {
  QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  // An empty location from Qt becomes an empty path instead of being converted.
  return desktop.isEmpty() ? std::filesystem::path() : platform::ToPath(desktop);
}

void RunScoresFollowUp(ScoresDialog::FollowUp follow_up, const std::string& email_text,
                       const std::filesystem::path& score_file, platform::MessageService& messages,
                       QWidget* owner, const std::filesystem::path& desktop) {
  switch (follow_up) {
    case ScoresDialog::FollowUp::kEmailQuestion: {
      // A Yes answer ends the follow-up here. Only on No is the e-mail file written to the
      // desktop, and a message then reports either success or the failure.
      if (messages.AskYesNo(owner, EmailQuestion(), false)) return;
      FileResult written = WriteEmailFile(desktop, email_text);
      messages.ShowMessage(owner, written ? EmailFileMessage() : EmailFileFailedMessage(written));
      return;
    }
    case ScoresDialog::FollowUp::kCopyToDesktop:
      messages.ShowMessage(owner, CopyScoresToDesktop(score_file, desktop));
      return;
    case ScoresDialog::FollowUp::kNone:
    case ScoresDialog::FollowUp::kCopyToFlashDrive:
      return;
  }
}

}  // namespace mx::ui
