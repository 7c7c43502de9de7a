/*
 * Builds clipboard text: title, a blank line, then screen text, cut at the first NUL, tabs made
 * blanks, then passed through ConvertQuotes with fancy off.
 */
#include "shell/screen_capture.h"

#include <algorithm>

#include "preferences/quotes.h"

namespace mx {

std::string CaptureText(std::string_view title_text, std::string_view screen_text) {
  std::string text(title_text);
  text += "\r\n\r\n";
  text += screen_text;
  text = text.substr(0, text.find('\0'));
  std::replace(text.begin(), text.end(), '\t', ' ');
  return ConvertQuotes(text, /*fancy=*/false);
}

}  // namespace mx
