/*
 * Maps a pointer position to a text line and takes the first web address out of a line's text.
 */
#include "online/viewer_links.h"

#include "common/text.h"

namespace mx {

std::optional<int> LineUnderPointer(int first_visible_line, int pointer_y, int field_top,
                                    int line_height) {
  if (pointer_y < field_top || line_height <= 0) return std::nullopt;
  // Integer division: with field top 100 and line height 16, a pointer at 140 is the first visible
  // line + 2.
  return first_visible_line + (pointer_y - field_top) / line_height;
}

std::optional<std::string> LinkOnLine(std::string_view line) {
  std::size_t start = FindIgnoreCase(line, "http:");
  std::size_t secure = FindIgnoreCase(line, "https:");
  // npos is the largest size, so the smaller position wins and stays npos only when neither is
  // found.
  if (secure < start) start = secure;
  if (start == std::string_view::npos) return std::nullopt;
  std::size_t end = line.find_first_of(" \r\n\t)", start);
  return std::string(line.substr(start, end == std::string_view::npos ? line.npos : end - start));
}

}  // namespace mx
