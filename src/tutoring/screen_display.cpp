#include "tutoring/screen_display.h"

#include <algorithm>

namespace mx {

namespace {

bool IsCrLf(std::string_view text, std::size_t i) {
  return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
}

}  // namespace

std::string DisplayText(std::string_view screen_text) {
  std::string out;
  out.reserve(screen_text.size());
  for (std::size_t i = 0; i < screen_text.size(); ++i) {
    if (IsCrLf(screen_text, i)) {
      out.push_back('\n');
      ++i;
    } else if (screen_text[i] == '\r') {
      out.push_back('\n');
    } else {
      out.push_back(screen_text[i]);
    }
  }
  return out;
}

int DisplayPosition(std::string_view screen_text, int offset) {
  std::size_t end = static_cast<std::size_t>(std::clamp<int>(offset, 0, screen_text.size()));
  int position = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (IsCrLf(screen_text, i)) {
      if (i + 1 == end) break;  // inside the pair
      ++i;
    }
    ++position;
  }
  return position;
}

int ScreenOffset(std::string_view screen_text, int display_position) {
  int position = 0;
  std::size_t i = 0;
  while (i < screen_text.size() && position < display_position) {
    i += IsCrLf(screen_text, i) ? 2 : 1;
    ++position;
  }
  return static_cast<int>(i);
}

}  // namespace mx
