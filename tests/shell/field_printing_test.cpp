#include "shell/field_printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/screen_capture.h"

namespace mx {
namespace {

// Every character is as wide as the font is high; a line is as high as the font.
class SquareMeasurer : public TextMeasurer {
 public:
  void SetFont(std::string_view face, int pixel_height) override {
    face_ = std::string(face);
    height_ = pixel_height;
  }
  int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * height_; }
  int LineHeight() override { return height_; }

  std::string face_;
  int height_ = 0;
};

// 72 dots per inch, so a point is a pixel: the printable width is 960 pixels, 80 characters of
// 12 points; a page takes 66 lines of 12 points (the 67th would reach below 800).
constexpr PrintPage kPage{1200, 1000, 72, 0, 0};

std::vector<std::string> PageTexts(const std::vector<PlacedLine>& page) {
  std::vector<std::string> texts;
  for (const PlacedLine& line : page) texts.push_back(line.text);
  return texts;
}

TEST(PrintGeometry, MarginsAndLimits) {
  PrintGeometry g = MakePrintGeometry({4800, 6600, 600, 100, 5100}, 0);
  EXPECT_EQ(g.line_height, 10);
  EXPECT_EQ(g.left, 4800 * 13 / 100 - 100 * 4800 / 5100);
  EXPECT_EQ(g.top, 660 - 10);
  EXPECT_EQ(g.bottom, 5280);
  EXPECT_EQ(g.width, 3840);
}

TEST(AutomaticSize, FillsTheWidthAndAsksOutsideEightToThirteenPoints) {
  SquareMeasurer measurer;
  struct Case {
    std::vector<std::string> lines;
    int points;
    bool ask;
  };
  const Case cases[] = {
      {{"short", std::string(80, 'x')}, 12, false},  // the widest line is exactly P at 12 points
      {{"Hi", "", "x"}, 480, true},                  // few short lines: very large
      {{std::string(200, 'x')}, 4, true},            // very small
      {{"\t\t\t\t\t"}, 192, true},                   // tabs measure as blanks
      {{}, 11520, true},                             // nothing to measure: one pixel wide
  };
  for (const Case& c : cases) {
    AutomaticSize size = ChooseAutomaticSize(c.lines, kPage, measurer, "Vera");
    EXPECT_EQ(size.points, c.points) << c.lines.size();
    EXPECT_EQ(size.pixel_height, c.points);
    EXPECT_EQ(size.ask, c.ask) << c.points;
  }
  EXPECT_EQ(measurer.face_, "Vera");
  EXPECT_EQ(AutomaticSizeQuestion(480),
            "The automatic font size (to be as big as possible and yet to keep the line breaks as "
            "they are on the screen) would have to be 480 points -- which is very large!\n\nDo "
            "you want to print the file with a 480 point font?");
  EXPECT_NE(AutomaticSizeQuestion(4).find("4 points -- which is very small!"), std::string::npos);
}

TEST(WrappedPrinting, BreaksLinesAtBlanksInTheSecondHalfAndAtLineBreaks) {
  SquareMeasurer measurer;
  std::string letters(100, 'a');
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;  // the printed lines of the first page, empty ones left out
  };
  const Case cases[] = {
      {"no blank in the second half: cut at the last character that fits",
       "ab " + letters,
       {"ab " + letters.substr(0, 77), letters.substr(77)}},
      {"a blank in the second half: cut after it",
       std::string(60, 'b') + " " + letters,
       {std::string(60, 'b') + " ", letters.substr(0, 80), letters.substr(80)}},
      {"CR LF, a lone LF and a lone CR end lines; no line begins with a line feed",
       "one\r\ntwo\r\n\r\nthree\nfour\rfive",
       {"one", "two", "three", "four", "five"}},
      {"tabs print as blanks", "a\tb", {"a b"}},
  };
  for (const Case& c : cases) {
    PrintDocument document = LayOutWrappedText(c.text, kPage, measurer, "Vera", 12);
    ASSERT_EQ(document.pages.size(), 1u) << c.name;
    EXPECT_EQ(PageTexts(document.pages[0]), c.lines) << c.name;
  }

  // Line positions: the empty line between "two" and "three" takes its place.
  PrintDocument document = LayOutWrappedText("one\r\ntwo\r\n\r\nthree", kPage, measurer, "V", 12);
  std::vector<int> tops;
  for (const PlacedLine& line : document.pages[0]) tops.push_back(line.y);
  EXPECT_EQ(tops, (std::vector<int>{100, 112, 136}));
  EXPECT_EQ(document.pages[0][0].x, 156);
  EXPECT_TRUE(LayOutWrappedText("", kPage, measurer, "V", 12).pages.empty());
}

TEST(WrappedPrinting, ACharacterWiderThanTheLineTakesALineOfItsOwn) {
  SquareMeasurer measurer;
  PrintDocument document = LayOutWrappedText("ab", kPage, measurer, "V", 1000);
  std::vector<std::string> printed;
  for (const auto& page : document.pages) {
    for (const std::string& text : PageTexts(page)) printed.push_back(text);
  }
  EXPECT_EQ(printed, (std::vector<std::string>{"a", "b"}));
}

TEST(LinePrinting, EveryCopyFromANewPageAndTheLastPageEnded) {
  SquareMeasurer measurer;
  std::vector<std::string> lines(67, "line");
  lines[1] = "x";  // a line of one character prints as it is
  PrintDocument document = LayOutFieldLines(lines, kPage, measurer, "V", 12, 2);
  ASSERT_EQ(document.pages.size(), 4u);
  for (int copy = 0; copy < 2; ++copy) {
    EXPECT_EQ(document.pages[2 * copy].size(), 66u);
    EXPECT_EQ(document.pages[2 * copy][1].text, "x");
    ASSERT_EQ(document.pages[2 * copy + 1].size(), 1u);  // the last page holds one line
    EXPECT_EQ(document.pages[2 * copy + 1][0].y, 100);
  }
  // Wrapped printing has no copies: the text is laid out once.
  EXPECT_EQ(LayOutWrappedText(std::string(67 * 6, 'y'), kPage, measurer, "V", 12).pages.size(), 1u);
}

TEST(PrintCommand, DocumentNameAndPointSize) {
  EXPECT_EQ(ScreenDocumentName(""), "Moralix - (Untitled)");
  EXPECT_EQ(ScreenDocumentName("/home/ann/notes.txt"), "Moralix - /home/ann/notes.txt");
  EXPECT_EQ(ScreenPrintPoints(true, -40, 96), 12);
  EXPECT_EQ(ScreenPrintPoints(false, -16, 96), 12);
  EXPECT_EQ(ScreenPrintPoints(false, -21, 96), 15);  // 15.75 truncated
}

TEST(CaptureScreen, TitleBlankLineAndPlainText) {
  EXPECT_EQ(CaptureText("ES01 - 50%", "\x93Quoted\x94\tand \x91single\x92 \x96 dash\r\nx"),
            "ES01 - 50%\r\n\r\n\"Quoted\" and 'single' - dash\r\nx");
  EXPECT_EQ(CaptureText("T", std::string("before\0after", 12)), "T\r\n\r\nbefore");
}

}  // namespace
}  // namespace mx
