#pragma once

#include <string>
#include <string_view>

// The screen text as a text widget holds it: every line break (CR LF, or a lone CR or LF) is one
// character there, so positions after a CR LF differ from the offsets counted in the screen text.
// The screen text's offsets are the truth; these functions translate.
namespace mx {

// The text with every line break as a single "\n".
std::string DisplayText(std::string_view screen_text);

// The widget position of a screen-text offset (an offset inside a CR LF maps to its start).
int DisplayPosition(std::string_view screen_text, int offset);

// The screen-text offset of a widget position.
int ScreenOffset(std::string_view screen_text, int display_position);

}  // namespace mx
