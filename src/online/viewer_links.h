#pragma once

#include <optional>
#include <string>
#include <string_view>

// Links in the text viewers (Help, News, Related Books): the web address on the line under the
// mouse pointer.
namespace mx {

// The line under the pointer: the first visible line plus the pointer's distance below the
// field's top in whole lines; nullopt above the top.
std::optional<int> LineUnderPointer(int first_visible_line, int pointer_y, int field_top,
                                    int line_height);

// The address on a line: from its first "http:" or "https:" (any letter case) up to, not
// including, the first blank, carriage return, line feed, tab or ")". nullopt when the line has
// none.
std::optional<std::string> LinkOnLine(std::string_view line);

}  // namespace mx
