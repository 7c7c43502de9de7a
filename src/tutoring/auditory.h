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
  std::string screen_message;      // the screen text when a dialog closed or a screen was read
  bool forced = false;             // a message is being spoken with the flag forced on
  bool screen_reader = false;      // a screen reader was running when the program started
  bool voice_with_reader = false;  // the student lets the program's voice speak beside it
};

// Whether a prompt handed to the speech output is heard: only while automatic reading is on (or
// forced on for one message), and, while a screen reader runs, only if the student chose so.
bool VoiceAudible(const AuditoryState& state);

// The short hint spoken at the start of a first run, so that a student who cannot see the
// screen learns how to have it read.
inline constexpr std::string_view kAuditoryHint =
    "If you would like Moralix to read problems aloud to you, hit Alt plus four.";

// Asked once when a screen reader is running at start.
inline constexpr std::string_view kScreenReaderQuestion =
    "A screen reader is running. Moralix can also read problems aloud in its own voice (hit "
    "Alt plus four to turn that on or off). Should Moralix's own voice speak while your screen "
    "reader is running?";

// A screen or prompt (Windows-1252) as it is handed to a voice: typographic quotes and dashes
// plain, answer marks "{1}" as "1" with the right or wrong mark said in words, no tabs, no
// rule lines, and a pause at the end of every line.
std::string SpeechText(std::string_view text);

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
