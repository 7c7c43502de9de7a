#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// How selections, keys and the mouse on the screen text map to actions and links.
namespace mx {

inline constexpr int kNoHighlight = -10;
inline constexpr int kRemoveHighlight = 100;

// The action number of a selection: when exactly five characters are selected, the fifth
// character (minus "0") of the line that holds the selection start, if that line has at least
// six characters; otherwise kNoHighlight.
int HighlightedAction(std::string_view screen, int selection_start, int selection_length);

// Up: from h to h - 1, below the floor wrapping to n. Down (and Space): from h to h + 1 (from
// nothing to 101), above n wrapping to the floor.
int HighlightUp(int highlighted, int floor, int answer_count);
int HighlightDown(int highlighted, int floor, int answer_count);

// The digit a typed character stands for: "0".."9", "I"/"i"/"L"/"l" as 1, "O"/"o" as 0.
std::optional<int> DigitOfKey(char c);

// Whether a typed or clicked action counts: floor..answer_count (floor is 1 while the problem
// is still being scored, so 0 does not move on before the right answer).
constexpr bool ActionInRange(int action, int floor, int answer_count) {
  return action >= floor && action <= answer_count;
}

// The line of the screen text that holds the given offset (without its line break), and the
// offset where it starts.
std::string_view LineAt(std::string_view screen, int offset, int* line_start = nullptr);
// Line number `index` (0-based) of the screen text, at most 255 characters.
std::string_view LineNumber(std::string_view screen, int index, int* line_start = nullptr);

// True when the line is an action line (mark, TAB, " {", digit, "} ", TAB).
bool IsActionLine(std::string_view line);

// The position of a link in a line: the first of "HTTP:", "FILE:", "MAILTO:", "HTTPS:" (any
// case) found, in that order of search.
std::optional<std::size_t> FindLink(std::string_view line);

// Cuts a link at its end: at the first space, CR, LF, TAB or ")", then trailing punctuation.
std::string TrimLinkEnd(std::string_view link);

// Hover result of one mouse position over a line.
struct HoverResult {
  std::string hover = " ";  // " ", one digit, or a link text
  int link_start = -1;      // offset of the link within the line, when hovering a link
};

// measure(text) gives the pixel width of text in the screen font (tabs counted as spaces by the
// caller's measurer). link_margin is the width of "aa".
HoverResult HoverOnLine(std::string_view line, int mouse_x,
                        const std::function<int(std::string_view)>& measure, int link_margin);

}  // namespace mx
