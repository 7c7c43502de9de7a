#pragma once

#include <cstddef>
#include <string_view>

// Splits the text of a score file into lines. A line ends at CR LF, at a lone LF or at a lone
// CR; the line end is not part of the line, and text after the last line end forms a last line
// only when it is not empty.
namespace mx {

template <typename Visitor>
void ForEachTextLine(std::string_view text, Visitor&& visit) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end == text.size()) {
      visit(text.substr(start));
      return;
    }
    visit(text.substr(start, end - start));
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
}

}  // namespace mx
