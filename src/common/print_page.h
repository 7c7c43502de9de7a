#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/text_measurer.h"

// What both programs' printing shares: the page a print back end offers, point sizes on it,
// the left margin, the line height, and a laid-out document of text lines placed on pages.
namespace mx {

// What both programs show when a document could not be printed.
inline constexpr char kPrintingErrorMessage[] = "Printing error!";

// The page of a printer or PDF file, in device pixels.
struct PrintPage {
  int width = 0;              // the printable width
  int height = 0;             // the printable height
  int dpi = 72;               // device pixels per inch
  int physical_offset_x = 0;  // the unprintable strip left of the printable area
  int physical_width = 0;     // the whole paper's width (0: unknown, taken as the printable width)
};

// A point size as a character height on a device: points x dpi / 72, rounded to the nearest.
int PointsToPixels(int points, int dpi);
// A character height back in whole points (truncated).
int PixelsToPoints(int pixels, int dpi);

// The left margin of printed text: 13 % of the printable width, less the unprintable strip
// scaled from the paper's width to the printable width.
int PrintLeftMargin(const PrintPage& page);

// The line height of a font: its own, or 10 pixels when the font reports none.
int PrintLineHeight(int font_line_height);

// The lines of a text, split at CR LF, a lone CR or a lone LF; tabs become blanks.
std::vector<std::string> PrintableLines(std::string_view text);

// The width of the widest line in the measurer's current font (0 for no lines).
int WidestLine(const std::vector<std::string>& lines, TextMeasurer& measurer);

// One line of text placed on a page, its top edge at y.
struct PlacedLine {
  int x = 0;
  int y = 0;
  std::string text;  // Windows-1252
};

// A laid-out document: the font and the lines of each page.
struct PrintDocument {
  std::string face;
  int pixel_height = 0;  // the character height of the font
  int line_height = 0;
  std::vector<std::vector<PlacedLine>> pages;
};

}  // namespace mx
