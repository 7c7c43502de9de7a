#include "reports/report_printing.h"

#include <gtest/gtest.h>

#include <string>

namespace mx {
namespace {

// A monospaced font whose characters are six tenths of its height wide, and whose lines are
// 1.2 times its height apart.
class FixedPitchMeasurer : public TextMeasurer {
 public:
  void SetFont(std::string_view face, int pixel_height) override {
    face_ = std::string(face);
    height_ = pixel_height;
  }
  int TextWidth(std::string_view text) override {
    return static_cast<int>(text.size()) * height_ * 6 / 10;
  }
  int LineHeight() override { return height_ * 12 / 10; }

  std::string face_;
  int height_ = 0;
};

// A letter page at 600 dpi: 4800 x 6000 printable pixels.
PrintPage LetterPage() {
  return {4800, 6000, 600, 0, 0};
}

std::string Lines(int count, std::size_t width) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += "\r\n";
    text += std::string(width, static_cast<char>('a' + i % 26));
  }
  return text;
}

TEST(PrintPageTest, ConvertsPointsAndPlacesTheMargin) {
  EXPECT_EQ(PointsToPixels(10, 600), 83);  // 83.3
  EXPECT_EQ(PointsToPixels(12, 96), 16);
  EXPECT_EQ(PointsToPixels(11, 96), 15);  // 14.67 rounds up
  EXPECT_EQ(PixelsToPoints(83, 600), 9);  // truncated
  EXPECT_EQ(PrintLeftMargin(LetterPage()), 624);
  // A quarter-inch unprintable strip on 8.5-inch paper, 8 inches printable.
  EXPECT_EQ(PrintLeftMargin({4800, 6000, 600, 150, 5100}), 624 - 141);
  EXPECT_EQ(PrintLineHeight(0), 10);
  EXPECT_EQ(PrintableLines("a\tb\r\nc\rd\n\r\n"),
            (std::vector<std::string>{"a b", "c", "d", "", ""}));
}

TEST(ReportPrintingTest, AShortReportPrintsAtTheLargestSize) {
  FixedPitchMeasurer measurer;
  PrintDocument document = LayOutReport(Lines(3, 20), LetterPage(), measurer);
  EXPECT_EQ(document.face, "Bitstream Vera Sans Mono");
  EXPECT_EQ(document.pixel_height, 83);
  EXPECT_EQ(document.line_height, 99);
  ASSERT_EQ(document.pages.size(), 1u);
  ASSERT_EQ(document.pages[0].size(), 3u);
  EXPECT_EQ(document.pages[0][0].x, 624);
  EXPECT_EQ(document.pages[0][0].y, 4 * 99);  // the fourth line position
  EXPECT_EQ(document.pages[0][2].y, 6 * 99);
}

TEST(ReportPrintingTest, AWideGridIsPrintedSmallerToFillFourFifthsOfTheWidth) {
  FixedPitchMeasurer measurer;
  PrintDocument document = LayOutReport(Lines(2, 300), LetterPage(), measurer);
  // 12 points = 100 pixels; the widest line measures 18000 there; 80 % of 4800 is 3840.
  EXPECT_EQ(document.pixel_height, 100 * 3840 / 18000);
  EXPECT_LT(document.pixel_height, PointsToPixels(10, 600));
  EXPECT_LE(300 * document.pixel_height * 6 / 10, 3840);
  // Even an absurdly wide line keeps a font of at least one pixel.
  EXPECT_EQ(LayOutReport(std::string(400000, 'x'), LetterPage(), measurer).pixel_height, 1);
}

TEST(ReportPrintingTest, PagesHoldLinesPerPageLessSixLines) {
  FixedPitchMeasurer measurer;
  // 6000 / 99 = 60 lines per page, 54 of them printed.
  PrintDocument document = LayOutReport(Lines(120, 10), LetterPage(), measurer);
  ASSERT_EQ(document.pages.size(), 3u);
  EXPECT_EQ(document.pages[0].size(), 54u);
  EXPECT_EQ(document.pages[1].size(), 54u);
  EXPECT_EQ(document.pages[2].size(), 12u);
  EXPECT_EQ(document.pages[1].front().y, 4 * 99);
  EXPECT_EQ(document.pages[1].front().text, std::string(10, 'a' + 54 % 26));
  EXPECT_EQ(document.pages[0].back().y, 57 * 99);

  // A page too low for seven lines still counts seven: one line a page.
  PrintDocument low = LayOutReport(Lines(3, 10), {4800, 300, 600, 0, 0}, measurer);
  EXPECT_EQ(low.pages.size(), 3u);
}

TEST(ReportPrintingTest, EveryLineIsPrintedAsShown) {
  FixedPitchMeasurer measurer;
  PrintDocument document = LayOutReport("A\r\n\r\nLogic\t= 90", LetterPage(), measurer);
  ASSERT_EQ(document.pages.size(), 1u);
  ASSERT_EQ(document.pages[0].size(), 3u);
  EXPECT_EQ(document.pages[0][0].text, "A");
  EXPECT_EQ(document.pages[0][1].text, "");
  EXPECT_EQ(document.pages[0][2].text, "Logic = 90");
}

}  // namespace
}  // namespace mx
