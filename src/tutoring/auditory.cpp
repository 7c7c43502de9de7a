#include "tutoring/auditory.h"

namespace mx {

std::optional<AltKeyCommand> DialogAltKey(char c) {
  switch (c) {
    case '\b':
      return AltKeyCommand{330, false};
    case '-':
      return AltKeyCommand{777, false};
    case '=':
      return AltKeyCommand{778, false};
    case '0':
      return AltKeyCommand{913, false};
    case '1':
      return AltKeyCommand{776, true};
    case '2':
      return AltKeyCommand{903, true};
    case '3':
      return AltKeyCommand{706, true};
    case '4':
      return AltKeyCommand{306, false};
    case '5':
      return AltKeyCommand{190, true};
    case '6':
      return AltKeyCommand{303, true};
    case '7':
      return AltKeyCommand{305, true};
    case '8':
      return AltKeyCommand{211, true};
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
