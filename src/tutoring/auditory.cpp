#include "tutoring/auditory.h"

#include "common/command_ids.h"

namespace mx {

std::optional<AltKeyCommand> DialogAltKey(char c) {
  switch (c) {
    case '\b':
      return AltKeyCommand{command::kVolumeControl, false};
    case '-':
      return AltKeyCommand{command::kSofter, false};
    case '=':
      return AltKeyCommand{command::kLouder, false};
    case '0':
      return AltKeyCommand{command::kRepeatMessage, false};
    case '1':
      return AltKeyCommand{command::kAuditoryMenu, true};
    case '2':
      return AltKeyCommand{command::kAuditoryHelp, true};
    case '3':
      return AltKeyCommand{command::kReadProblem, true};
    case '4':
      return AltKeyCommand{command::kAuditoryFlag, false};
    case '5':
      return AltKeyCommand{command::kLoadSet, true};
    case '6':
      return AltKeyCommand{command::kName, true};
    case '7':
      return AltKeyCommand{command::kSounds, true};
    case '8':
      return AltKeyCommand{command::kViewScores, true};
    default:
      return std::nullopt;
  }
}

bool AltKeyAllowedDuringStartup(char c) {
  return c == '0' || c == '-' || c == '\b' || c == '4';
}

std::string AutomaticReadingToggleMessage(bool was_on, const Identity& identity) {
  if (was_on) {
    return "Automatic reading is now turned off. To turn it back on, hit Alt four.";
  }
  std::string question = identity.known()
                             ? "Hit Y. if your name is " + identity.first + ", " + identity.last +
                                   ", hit N. if you are someone else"
                             : std::string("Hit Y. for yes, to continue with this program");
  return "The automatic reading of problems and some menus is now turned on. Do you want to "
         "continue with this Moralix program? " +
         question + ", or hit Q. for quit, to quit this program. " +
         "Hit Alt plus zero to repeat this message, or any message.";
}

}  // namespace mx
