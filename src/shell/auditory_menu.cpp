#include "shell/auditory_menu.h"

#include "common/command_ids.h"
#include "shell/command_table.h"
#include "tutoring/auditory.h"

namespace mx {

std::string PlainMenuText(std::string_view menu_text) {
  std::string plain;
  for (char c : menu_text) {
    if (c == '&') continue;
    if (c == '\t') {
      plain += ", ";
      continue;
    }
    plain += c;
  }
  return plain;
}

std::vector<AuditoryMenuEntry> AuditoryMenuEntries() {
  std::vector<AuditoryMenuEntry> entries;
  for (char key : std::string_view("012345678-=\b")) {
    std::optional<AltKeyCommand> found = DialogAltKey(key);
    if (!found || found->command == command::kAuditoryMenu) continue;
    const CommandInfo* info = FindCommand(found->command);
    if (info == nullptr) continue;
    std::string text = PlainMenuText(info->menu_text);
    // A menu text without its key ("&Name") gets the key it is listed for.
    if (info->menu_text.find('\t') == std::string_view::npos && key >= '0' && key <= '9') {
      text += std::string(", Alt+") + key;
    }
    entries.push_back({found->command, text, info->checkable});
  }
  const CommandInfo* voice = FindCommand(command::kVoiceSettings);
  entries.push_back({command::kVoiceSettings, PlainMenuText(voice->menu_text), false});
  return entries;
}

}  // namespace mx
