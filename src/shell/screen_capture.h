#pragma once

#include <string>
#include <string_view>

// Capture screen: the title and the screen's text as plain text for the clipboard, so that a
// student can paste a problem into an e-mail.
namespace mx {

inline constexpr std::string_view kCaptureMessage =
    "Go to where you want to paste the problem (for example, go to your e-mail or "
    "word-processor program). Then click PASTE (or hit Ctrl-V).";

// The title text, a blank line and the screen's text; tabs become blanks and typographic
// quotation marks and dashes plain ones; the text ends before its first NUL byte.
std::string CaptureText(std::string_view title_text, std::string_view screen_text);

}  // namespace mx
