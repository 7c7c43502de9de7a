#pragma once

#include <string>
#include <string_view>
#include <vector>

// The auditory menu: the commands of the Alt keys in one list, read aloud as the student moves
// through it, and the voice settings.
namespace mx {

inline constexpr std::string_view kAuditoryMenuTitle = "Auditory menu";
inline constexpr std::string_view kAuditoryMenuWelcome =
    "Welcome to the dialog box for the auditory menu. Use the up and down arrow keys to choose "
    "a command, and hit ENTER to run it, or ESCAPE to leave.";

struct AuditoryMenuEntry {
  int command;
  std::string text;  // "Repeat last message, Alt+0"
  bool checkable = false;
};

// In the order of their keys (0 to 8, then -, = and Backspace), without the auditory menu
// itself, then the voice settings.
std::vector<AuditoryMenuEntry> AuditoryMenuEntries();

// A menu text as it is shown in a list and spoken: no "&", the key after a comma.
std::string PlainMenuText(std::string_view menu_text);

}  // namespace mx
