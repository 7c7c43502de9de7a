#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/print_page.h"
#include "common/text_measurer.h"

// The tutor's printing of a text field (the screen, the list of scores): the page geometry and
// the two layouts. With a point size, the field's text is wrapped at blanks to the printable
// width and printed once. With point size 0 ("automatic size"), the font is made as large as
// the widest line of the field allows, so that every line of the field stays one printed line,
// and each copy asked for is printed.
namespace mx {

inline constexpr std::string_view kPrintQuestionCaption = "Windows Editor - printing";
inline constexpr int kAutomaticPoints = 0;
// The size the automatic size is measured at, and the size of the scores' printout.
inline constexpr int kPrintMeasuringPoints = 12;
inline constexpr std::string_view kScoresDocumentName = "Moralix Scores";

// How the last print call went; it tells a failure apart.
enum class PrintStatus {
  kError,      // the printer dialog was confirmed but gave no printer
  kCancelled,  // the user cancelled the printer dialog
  kDeclined,   // the user refused the automatic size
  kSet,        // the page was set up (a failure after it: the document could not be printed)
};

// Whether a failed call is reported with kPrintingErrorMessage: when no printer could be used,
// and when the printer or the file refused the document. A cancelled dialog and a declined size
// are the user's own choice and show nothing.
bool ShowsPrintingError(PrintStatus status);

// Where lines go on a page, in device pixels: line k (from 1) of a page has its top edge at
// top + k x line_height; a page ends when (k + 1) x line_height would exceed bottom.
struct PrintGeometry {
  int left = 0;         // 13 % of the page width, less the unprintable strip
  int top = 0;          // a tenth of the page height, less one line
  int bottom = 0;       // 80 % of the page height
  int width = 0;        // the printable width: 80 % of the page width
  int line_height = 0;  // the font's line height, or 10
};
PrintGeometry MakePrintGeometry(const PrintPage& page, int font_line_height);

// Wrapped printing of the text (lines ended by CR LF, a lone CR or a lone LF; tabs print as
// blanks) in the face at the point size. A line grows character by character until the next
// one would make it wider than the printable width; when that happens and the line's last
// blank lies in its second half, the line is cut after that blank, otherwise after the last
// character that fits (always at least one character). Empty lines take their place.
PrintDocument LayOutWrappedText(std::string_view text, const PrintPage& page,
                                TextMeasurer& measurer, std::string_view face, int points);

// The automatic size: the 12-point height scaled so that the widest line (measured at 12
// points, at least 1 pixel) fills the printable width. Outside 8 to 13 points the user is asked
// first (AutomaticSizeQuestion).
struct AutomaticSize {
  int pixel_height = 0;
  int points = 0;
  bool ask = false;
};
AutomaticSize ChooseAutomaticSize(const std::vector<std::string>& lines, const PrintPage& page,
                                  TextMeasurer& measurer, std::string_view face);
std::string AutomaticSizeQuestion(int points);

// Line printing at automatic size: every line of the field is one printed line, the whole
// field once per copy, each copy from the top of a new page.
PrintDocument LayOutFieldLines(const std::vector<std::string>& lines, const PrintPage& page,
                               TextMeasurer& measurer, std::string_view face, int pixel_height,
                               int copies);

// The print command of the File menu: the document name ("Moralix - " and the file shown on the
// screen, or "(Untitled)"), and the point size: 12 with the automatic font size, otherwise the
// main font's height (in screen pixels, negative as stored) in points.
std::string ScreenDocumentName(std::string_view current_file);
int ScreenPrintPoints(bool automatic_font_size, int font_height, int screen_dpi);

}  // namespace mx
