#pragma once

#include <filesystem>
#include <string>

#include "ui/moralix/scores_dialog.h"

class QWidget;

namespace mx::platform {
class MessageService;
}

// What follows a closed scores dialog, in both layouts: the e-mail question (and on No the file
// for the e-mail on the desktop), or the copy of the score file to the desktop. The copy to a
// flash drive is the main window's command.
namespace mx::ui {

// The user's desktop folder; empty when the system names none.
std::filesystem::path DesktopFolder();

// follow_up and email_text: what the closed dialog reported.
void RunScoresFollowUp(ScoresDialog::FollowUp follow_up, const std::string& email_text,
                       const std::filesystem::path& score_file, platform::MessageService& messages,
                       QWidget* owner, const std::filesystem::path& desktop);

}  // namespace mx::ui
