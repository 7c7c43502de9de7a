#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "preferences/name.h"

// Auditory mode: the spoken prompts' bookkeeping, the Alt-key commands inside dialogs, and the
// automatic-reading switch.
namespace mx {

// What the speech hooks and the "repeat" command work with.
struct AuditoryState {
  bool automatic_reading = false;  // the "Audhelp" setting
  std::string last_spoken;         // the last prompt of a dialog; cleared when it closes
  std::string screen_message;      // the screen text when a dialog closed
};

// An Alt+character inside a dialog: the main-window command it posts, and whether the dialog
// closes first. nullopt for characters without a command. Backspace is '\b'.
struct AltKeyCommand {
  int command;
  bool closes;
};
std::optional<AltKeyCommand> DialogAltKey(char c);

// During start-up only the volume, repeat and automatic-reading keys work inside dialogs.
bool AltKeyAllowedDuringStartup(char c);

// The message spoken when automatic reading is switched (was_on: its state before).
std::string AutomaticReadingToggleMessage(bool was_on, const Identity& identity);

}  // namespace mx
