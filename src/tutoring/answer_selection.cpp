#include "tutoring/answer_selection.h"

#include <array>

#include "common/text.h"

namespace mx {

std::string_view LineAt(std::string_view screen, int offset, int* line_start) {
  std::size_t pos = static_cast<std::size_t>(std::max(0, offset));
  if (pos > screen.size()) pos = screen.size();
  std::size_t start = screen.find_last_of("\r\n", pos == 0 ? std::string_view::npos : pos - 1);
  start = (pos == 0 || start == std::string_view::npos) ? 0 : start + 1;
  if (pos > 0 && start > pos) start = pos;
  std::size_t end = screen.find_first_of("\r\n", start);
  if (end == std::string_view::npos) end = screen.size();
  if (line_start != nullptr) *line_start = static_cast<int>(start);
  return screen.substr(start, end - start);
}

std::string_view LineNumber(std::string_view screen, int index, int* line_start) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    std::size_t end = screen.find_first_of("\r\n", start);
    if (end == std::string_view::npos) return {};
    start = end + 1;
    if (screen[end] == '\r' && start < screen.size() && screen[start] == '\n') ++start;
  }
  if (start > screen.size()) return {};
  std::size_t end = screen.find_first_of("\r\n", start);
  if (end == std::string_view::npos) end = screen.size();
  if (line_start != nullptr) *line_start = static_cast<int>(start);
  return screen.substr(start, std::min<std::size_t>(end - start, 255));
}

int HighlightedAction(std::string_view screen, int selection_start, int selection_length) {
  if (selection_length != 5) return kNoHighlight;
  std::string_view line = LineAt(screen, selection_start);
  if (line.size() < 6) return kNoHighlight;
  return line[4] - '0';
}

int HighlightUp(int highlighted, int floor, int answer_count) {
  int n = highlighted - 1;
  return n < floor ? answer_count : n;
}

int HighlightDown(int highlighted, int floor, int answer_count) {
  int n = highlighted == kNoHighlight ? 101 : highlighted + 1;
  return n > answer_count ? floor : n;
}

std::optional<int> DigitOfKey(char c) {
  if (c == 'I' || c == 'i' || c == 'L' || c == 'l') return 1;
  if (c == 'O' || c == 'o') return 0;
  if (IsAsciiDigit(c)) return c - '0';
  return std::nullopt;
}

bool IsActionLine(std::string_view line) {
  return line.size() >= 7 && line[1] == '\t' && line[2] == ' ' && line[3] == '{' &&
         IsAsciiDigit(line[4]) && line[5] == '}' && line[6] == ' ';
}

std::optional<std::size_t> FindLink(std::string_view line) {
  static constexpr std::array<std::string_view, 4> kMarkers = {
      "HTTP:", "FILE:", "MAILTO:", "HTTPS:"};
  for (std::string_view marker : kMarkers) {
    std::size_t at = FindIgnoreCase(line, marker);
    if (at != std::string_view::npos) return at;
  }
  return std::nullopt;
}

std::string TrimLinkEnd(std::string_view link) {
  std::size_t cut = link.find_first_of(" \r\n\t)");
  if (cut != std::string_view::npos) link = link.substr(0, cut);
  static constexpr std::string_view kTrailing = "!)\"':;.,?\x92\x94\x96-]}";
  while (!link.empty() && kTrailing.find(link.back()) != std::string_view::npos) {
    link.remove_suffix(1);
  }
  return std::string(link);
}

HoverResult HoverOnLine(std::string_view line, int mouse_x,
                        const std::function<int(std::string_view)>& measure, int link_margin) {
  HoverResult result;
  std::optional<std::size_t> link = FindLink(line);
  bool action = IsActionLine(line);
  bool over_link = link.has_value();
  if (over_link && action) {
    int before = measure(line.substr(0, *link));
    if (mouse_x < before + link_margin) over_link = false;
  }
  if (over_link) {
    std::string text = TrimLinkEnd(line.substr(*link));
    if (text.size() >= 2) {
      result.hover = text;
      result.link_start = static_cast<int>(*link);
      return result;
    }
  }
  if (action) result.hover = std::string(1, line[4]);
  return result;
}

}  // namespace mx
