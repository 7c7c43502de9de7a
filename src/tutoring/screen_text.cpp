#include "tutoring/screen_text.h"

#include <algorithm>

namespace mx {

Screen ComposeScreen(const ScreenParts& parts) {
  Screen screen;
  std::string& text = screen.text;
  if (!parts.starts_with_dot) {
    text += parts.question;
    text += "\r\n";
  }
  for (std::size_t i = 0; i < parts.answers.size() && i < 9; ++i) {
    screen.action_offsets[i + 1] = static_cast<int>(text.size()) + 4;
    text += "\r\n";
    text += parts.answers[i].mark;
    text += "\t {";
    text += static_cast<char>('1' + i);
    text += "} \t";
    text += parts.answers[i].text;
  }
  text += parts.answers.empty() ? "\r\n" : "\r\n\r\n";
  if (parts.answers.empty()) {
    screen.action_offsets[0] = static_cast<int>(text.size()) + 2;
    text += " \t {0} \t";
    text += parts.reading_label;
    text += parts.reading_hint;
  } else if (!parts.answered) {
    text += parts.prompt;
    text += parts.answering_hint;
  } else {
    text += parts.message;
    if (!parts.feedback.empty()) {
      text += "\r\n\r\n";
      text += parts.feedback;
    }
    if (parts.offer_next) {
      screen.action_offsets[0] = static_cast<int>(text.size()) + 6;
      text += "\r\n\r\n \t {0} \tGo to next problem";
      text += parts.next_hint;
    }
  }
  return screen;
}

std::string_view ReadingActionLabel(int cur, int readings, int total, bool continues) {
  if (cur != readings) return "Go to next reading";
  if (total != readings) return "Start problems";
  if (continues) return "To next section";
  return "End exercise set";
}

ReadingsMenu BuildReadingsMenu(const std::vector<std::string>& reading_texts, int cur,
                               bool current_is_problem) {
  ReadingsMenu menu;
  int readings = static_cast<int>(reading_texts.size());
  menu.enabled = readings >= 2 && !current_is_problem;
  if (readings == 0 || current_is_problem) return menu;
  for (int i = 1; i <= std::min(readings, kMaxReadingsInMenu); ++i) {
    const std::string& text = reading_texts[i - 1];
    std::string label = text.substr(0, std::min(text.find_first_of("\r\n"), text.size()));
    label = label.substr(0, std::min(label.size(), kMaxReadingLabel));
    if (label.empty()) label = "Reading #" + std::to_string(i);
    menu.entries.push_back({command::ReadingCommand(i), label, i == cur});
  }
  menu.entries.push_back({command::kNone, "", false});
  menu.entries.push_back({command::kStartProblems, "&Start problems", false});
  return menu;
}

}  // namespace mx
