#include "shell/field_printing.h"

#include <algorithm>
#include <utility>

namespace mx {

namespace {

constexpr int kSmallestAskedAbout = 8;
constexpr int kLargestUnasked = 13;

// Places lines on pages one after the other, as a printer's line counter does: a page ends
// when the next line would come below the bottom limit, and a page is begun by its first line.
class PageFiller {
 public:
  PageFiller(PrintDocument& document, const PrintGeometry& geometry)
      : document_(document), geometry_(geometry) {}

  void Line(std::string text) {
    ++counter_;
    if (!text.empty()) {
      current_.push_back({geometry_.left,
                          static_cast<int>(geometry_.top + counter_ * geometry_.line_height),
                          std::move(text)});
    }
    if ((counter_ + 1) * geometry_.line_height > geometry_.bottom) EndPage();
  }

  // Ends the page that has lines on it.
  void Finish() {
    if (counter_ > 0) EndPage();
  }

 private:
  void EndPage() {
    document_.pages.push_back(std::move(current_));
    current_.clear();
    counter_ = 0;
  }

  PrintDocument& document_;
  const PrintGeometry& geometry_;
  std::vector<PlacedLine> current_;
  long long counter_ = 0;
};

std::string WithBlanksForTabs(std::string_view text) {
  std::string line(text);
  std::replace(line.begin(), line.end(), '\t', ' ');
  return line;
}

bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

bool ShowsPrintingError(PrintStatus status) {
  return status == PrintStatus::kError || status == PrintStatus::kSet;
}

PrintGeometry MakePrintGeometry(const PrintPage& page, int font_line_height) {
  PrintGeometry geometry;
  geometry.line_height = PrintLineHeight(font_line_height);
  geometry.left = PrintLeftMargin(page);
  geometry.top = page.height / 10 - geometry.line_height;
  geometry.bottom = static_cast<int>(static_cast<long long>(page.height) * 80 / 100);
  geometry.width = static_cast<int>(static_cast<long long>(page.width) * 80 / 100);
  return geometry;
}

PrintDocument LayOutWrappedText(std::string_view text, const PrintPage& page,
                                TextMeasurer& measurer, std::string_view face, int points) {
  PrintDocument document;
  document.face = std::string(face);
  document.pixel_height = std::max(1, PointsToPixels(points, page.dpi));
  measurer.SetFont(face, document.pixel_height);
  PrintGeometry geometry = MakePrintGeometry(page, measurer.LineHeight());
  document.line_height = geometry.line_height;
  if (text.empty()) return document;

  std::string all = WithBlanksForTabs(text);
  std::string_view rest(all);
  PageFiller pages(document, geometry);
  while (!rest.empty()) {
    std::size_t length = 0;
    std::size_t through_blank = 0;  // the characters up to and including the latest blank
    bool too_wide = false;
    while (length < rest.size() && !IsLineBreak(rest[length])) {
      if (measurer.TextWidth(rest.substr(0, length + 1)) > geometry.width) {
        too_wide = true;
        break;
      }
      ++length;
      if (rest[length - 1] == ' ') through_blank = length;
    }
    if (too_wide) {
      // A character wider than the printable width still takes a line of its own.
      if (length == 0) length = 1;
      if (through_blank > length / 2) length = through_blank;
    }
    pages.Line(std::string(rest.substr(0, length)));
    rest.remove_prefix(length);
    // Past the line break: CR LF, or a lone CR or LF.
    if (rest.size() >= 2 && rest[0] == '\r' && rest[1] == '\n') {
      rest.remove_prefix(2);
    } else if (!rest.empty() && IsLineBreak(rest[0])) {
      rest.remove_prefix(1);
    }
  }
  pages.Finish();
  return document;
}

AutomaticSize ChooseAutomaticSize(const std::vector<std::string>& lines, const PrintPage& page,
                                  TextMeasurer& measurer, std::string_view face) {
  int measuring = PointsToPixels(kPrintMeasuringPoints, page.dpi);
  measurer.SetFont(face, measuring);
  int widest = 1;
  for (const std::string& line : lines) {
    widest = std::max(widest, measurer.TextWidth(WithBlanksForTabs(line)));
  }
  int width = MakePrintGeometry(page, 0).width;
  long long height = static_cast<long long>(measuring) * width / widest;
  AutomaticSize size;
  size.points = PixelsToPoints(static_cast<int>(height), page.dpi);
  size.pixel_height = static_cast<int>(std::max(1LL, height));
  size.ask = size.points < kSmallestAskedAbout || size.points > kLargestUnasked;
  return size;
}

std::string AutomaticSizeQuestion(int points) {
  std::string size = std::to_string(points);
  return "The automatic font size (to be as big as possible and yet to keep the line breaks as "
         "they are on the screen) would have to be " +
         size + " points -- which is very " + (points > kLargestUnasked ? "large" : "small") +
         "!\n\nDo you want to print the file with a " + size + " point font?";
}

PrintDocument LayOutFieldLines(const std::vector<std::string>& lines, const PrintPage& page,
                               TextMeasurer& measurer, std::string_view face, int pixel_height,
                               int copies) {
  PrintDocument document;
  document.face = std::string(face);
  document.pixel_height = pixel_height;
  measurer.SetFont(face, pixel_height);
  PrintGeometry geometry = MakePrintGeometry(page, measurer.LineHeight());
  document.line_height = geometry.line_height;
  PageFiller pages(document, geometry);
  for (int copy = 0; copy < std::max(1, copies); ++copy) {
    for (const std::string& line : lines) pages.Line(WithBlanksForTabs(line));
    pages.Finish();
  }
  return document;
}

std::string ScreenDocumentName(std::string_view current_file) {
  return "Moralix - " +
         (current_file.empty() ? std::string("(Untitled)") : std::string(current_file));
}

int ScreenPrintPoints(bool automatic_font_size, int font_height, int screen_dpi) {
  if (automatic_font_size || screen_dpi <= 0) return kPrintMeasuringPoints;
  return -(font_height * 72 / screen_dpi);
}

}  // namespace mx
