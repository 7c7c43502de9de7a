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

namespace mx {

bool VoiceAudible(const AuditoryState& state) {
  if (!state.automatic_reading && !state.forced) return false;
  return !state.screen_reader || state.voice_with_reader;
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// One character of a line, as a voice should read it.
void AppendSpoken(std::string& out, std::string_view line, std::size_t i) {
  auto byte = static_cast<unsigned char>(line[i]);
  switch (byte) {
    case 0x82:
    case 0x91:
    case 0x92:
      out += '\'';
      return;
    case 0x84:
    case 0x93:
    case 0x94:
      out += '"';
      return;
    case 0x96:
    case 0x97: {
      // "1-3" is a range; elsewhere a dash is a pause.
      bool range = byte == 0x96 && i > 0 && i + 1 < line.size() && IsDigit(line[i - 1]) &&
                   IsDigit(line[i + 1]);
      if (range) {
        out += " to ";
      } else {
        while (!out.empty() && out.back() == ' ') out.pop_back();
        if (!out.empty()) out += ", ";
      }
      return;
    }
    case 0x85:
      out += "...";
      return;
    case 0x95:  // a bullet
    case 0xA0:
    case '\t':
      out += ' ';
      return;
    default:
      out += line[i];
  }
}

// A line of nothing but rule characters ("------").
bool IsRule(std::string_view line) {
  std::size_t marks = 0;
  for (char c : line) {
    if (c == ' ' || c == '\t') continue;
    if (c != '-' && c != '_' && c != '=' && c != '*' && c != '~') return false;
    ++marks;
  }
  return marks >= 3;
}

// An answer or action line: mark, tab, " {k} ", tab, text. Spoken as "k. text", with the mark
// that the engine put before a judged answer said in words.
std::string AnswerPrefix(std::string_view& line) {
  if (line.size() < 7 || line[1] != '\t' || line.substr(2, 2) != " {" || !IsDigit(line[4]) ||
      line.substr(5, 3) != "} \t") {
    return {};
  }
  std::string prefix(1, line[4]);
  switch (line[0]) {
    case '>':
      prefix += ", right answer";
      break;
    case 'x':
      prefix += ", wrong answer";
      break;
    default:
      break;
  }
  prefix += ". ";
  line.remove_prefix(8);
  return prefix;
}

std::string CollapseBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string SpeechText(std::string_view text) {
  std::string spoken;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (IsRule(line)) continue;
    std::string out = AnswerPrefix(line);
    for (std::size_t i = 0; i < line.size(); ++i) AppendSpoken(out, line, i);
    // Action marks left inside a line ("type {0}").
    for (char digit = '0'; digit <= '9'; ++digit) {
      ReplaceAll(out, std::string("{") + digit + "}", std::string(1, digit));
    }
    ReplaceAll(out, "-&-", "-and-");
    ReplaceAll(out, " & ", " and ");
    out = CollapseBlanks(out);
    if (!out.empty() && out.front() == ' ') out.erase(0, 1);
    if (out.empty()) continue;
    if (std::string_view(".?!:;,").find(out.back()) == std::string_view::npos) out += '.';
    if (!spoken.empty()) spoken += '\n';
    spoken += out;
  }
  return spoken;
}

}  // namespace mx
