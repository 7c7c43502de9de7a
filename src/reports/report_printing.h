#pragma once

#include <string_view>

#include "common/print_page.h"

// The printed score report: the report text laid out on pages in a monospaced font, as large as
// 10 points and smaller when the widest line would not fit in 80 % of the page width.
namespace mx {

inline constexpr char kReportDocumentName[] = "Moratally";
inline constexpr char kReportFontFace[] = "Bitstream Vera Sans Mono";
inline constexpr int kReportLargestPoints = 10;
inline constexpr int kReportMeasuringPoints = 12;

// Lays out the text (lines ended by CR LF) for the page:
// - the font size: every line is measured at 12 points, and the size is scaled so that the
//   widest line fills 80 % of the printable width, but never above the largest size;
// - the left margin of PrintLeftMargin, the line height of the chosen font;
// - lines per page: the printable height over the line height, at least 7; each page leaves
//   three line positions free at the top and three at the bottom, so it holds at most
//   lines-per-page - 6 lines, the first on the fourth line position.
// Every line is printed as shown, a line of one character included.
PrintDocument LayOutReport(std::string_view text, const PrintPage& page, TextMeasurer& measurer,
                           std::string_view face = kReportFontFace,
                           int largest_points = kReportLargestPoints);

}  // namespace mx
