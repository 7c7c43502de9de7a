#include "tutoring/selection_check.h"

#include <algorithm>

#include "tutoring/answer_selection.h"

namespace mx {

bool IsStraySelection(std::string_view screen, int start, int length) {
  if (length <= 0) return false;
  std::size_t from = static_cast<std::size_t>(std::clamp<int>(start, 0, screen.size()));
  std::string_view selected = screen.substr(from, static_cast<std::size_t>(length));
  if (selected.find_first_of("\r\n") != std::string_view::npos) return true;
  int line_start = 0;
  std::string_view line = LineAt(screen, start, &line_start);
  bool action = length == 5 && IsActionLine(line) && start == line_start + 2;
  return !action && !FindLink(selected).has_value();
}

}  // namespace mx
