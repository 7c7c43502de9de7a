#include "reports/report_printing.h"

#include <algorithm>

namespace mx {

namespace {

constexpr int kLinesKeptFree = 3;  // at the top and at the bottom of every page
constexpr int kFewestLinesPerPage = 7;

// The character height that makes the widest line fill 80 % of the printable width, at most
// the largest size. Never below one pixel: a font of height 0 would print nothing at all.
int FittingHeight(int measured_height, int widest, int printable_width, int largest) {
  if (widest <= 0) return largest;
  long long scaled = static_cast<long long>(measured_height) *
                     (static_cast<long long>(printable_width) * 80 / 100) / widest;
  return static_cast<int>(std::clamp<long long>(scaled, 1, largest));
}

}  // namespace

PrintDocument LayOutReport(std::string_view text, const PrintPage& page, TextMeasurer& measurer,
                           std::string_view face, int largest_points) {
  std::vector<std::string> lines = PrintableLines(text);
  PrintDocument document;
  document.face = std::string(face);

  int measuring = PointsToPixels(kReportMeasuringPoints, page.dpi);
  measurer.SetFont(face, measuring);
  int widest = WidestLine(lines, measurer);
  int largest = std::max(1, PointsToPixels(largest_points, page.dpi));
  document.pixel_height = FittingHeight(measuring, widest, page.width, largest);
  measurer.SetFont(face, document.pixel_height);
  document.line_height = PrintLineHeight(measurer.LineHeight());

  const int x = PrintLeftMargin(page);
  const int lines_per_page = std::max(kFewestLinesPerPage, page.height / document.line_height);
  std::vector<PlacedLine> current;
  int counter = kLinesKeptFree;
  for (std::string& line : lines) {
    ++counter;
    current.push_back({x, counter * document.line_height, std::move(line)});
    if (counter >= lines_per_page - kLinesKeptFree) {
      document.pages.push_back(std::move(current));
      current.clear();
      counter = kLinesKeptFree;
    }
  }
  if (!current.empty()) document.pages.push_back(std::move(current));
  return document;
}

}  // namespace mx
