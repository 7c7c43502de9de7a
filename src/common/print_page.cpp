#include "common/print_page.h"

#include <algorithm>

namespace mx {

int PointsToPixels(int points, int dpi) {
  long long product = static_cast<long long>(points) * dpi;
  return static_cast<int>((product + (product >= 0 ? 36 : -36)) / 72);
}

int PixelsToPoints(int pixels, int dpi) {
  if (dpi <= 0) return 0;
  return static_cast<int>(static_cast<long long>(pixels) * 72 / dpi);
}

int PrintLeftMargin(const PrintPage& page) {
  int paper = page.physical_width > 0 ? page.physical_width : page.width;
  long long offset =
      paper > 0 ? static_cast<long long>(page.physical_offset_x) * page.width / paper : 0;
  return static_cast<int>(static_cast<long long>(page.width) * 13 / 100 - offset);
}

int PrintLineHeight(int font_line_height) {
  return font_line_height > 0 ? font_line_height : 10;
}

std::vector<std::string> PrintableLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      continue;
    }
    line += c == '\t' ? ' ' : c;
  }
  lines.push_back(std::move(line));
  return lines;
}

int WidestLine(const std::vector<std::string>& lines, TextMeasurer& measurer) {
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, measurer.TextWidth(line));
  return widest;
}

}  // namespace mx
