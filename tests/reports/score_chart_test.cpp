/*
 * Tests the score chart model. ScoreSpreads counts, for each exercise, how many of the chosen
 * students fall in each ten-point band, how many did not do it, and the total of those who did.
 * BuildChart turns these into a distribution chart of stacked bar parts, or into one student's
 * scores set against class-average markers. AxisTicks picks evenly spaced axis labels, and the two
 * palettes are checked for contrast. The spreads read a small parsed collection, so column lookup,
 * letter case and unknown students go through the same parsing as real data.
 */
#include "reports/score_chart.h"

#include <gtest/gtest.h>

#include <map>

#include "../collector/fixtures.h"
#include "reports/chart_palette.h"

namespace mx {
namespace {

using testing::ScoreByte;

// Logic (column 1), Ethics (2), Kant (3) and a title listed without a valid column.
ProfileDocument Collection(const std::string& names) {
  // The names text is appended after [Names]. Lost points at column 900, beyond the three columns
  // any string here holds.
  return ProfileDocument::Parse(
      "[Misc]\r\nNumber of sets=3\r\nNumber of people=4\r\n"
      "[Sets]\r\nLogic=1\r\nEthics=2\r\nKant=3\r\nLost=900\r\n"
      "[Nums]\r\n1=Logic\r\n2=Ethics\r\n3=Kant\r\n"
      "[Names]\r\n" +
      names);
}

// A class of four: Ann scored 100, 0 and 55; Bob 0 and 99 (Kant not done); Cy 9 on Logic and
// nothing else (his string is short); Dee did nothing.
const std::string kFour = "Lee Ann=" + ScoreByte(100) + ScoreByte(0) + ScoreByte(55) + "\r\n" +
                          "Brown Bob=" + ScoreByte(0) + ScoreByte(99) + "!\r\n" +
                          "Cruz Cy=" + ScoreByte(9) + "\r\n" + "Day Dee=!!!\r\n";
// The four students in sorted order, used as the chosen students.
const std::vector<std::string> kFourNames = {"Brown Bob", "Cruz Cy", "Day Dee", "Lee Ann"};

// Builds a band array from (band, count) pairs, and bands not named stay 0.
std::array<int, kScoreBandCount> Bands(const std::map<int, int>& counts) {
  std::array<int, kScoreBandCount> bands{};
  for (auto [band, count] : counts) bands[static_cast<std::size_t>(band)] = count;
  return bands;
}

TEST(ScoreChartTest, SpreadsCountEachBandAndThoseWhoDidNotDoIt) {
  struct Case {
    const char* name;
    std::string names;
    std::vector<std::string> exercises;
    std::vector<std::string> students;
    std::vector<ExerciseSpread> expected;
  };
  // Each expected spread is: title, band counts, the number who did not do it, the number who did,
  // and their score total. For Logic: 100 goes to band 9, and 0 and 9 go to band 0. The '!' counts
  // as not done, giving 1 not done, 3 done and a total of 109. A score of 0 counts as done, while
  // '!', a string too short for the column, an unknown student or a column out of range counts as
  // not done. Names match regardless of letter case.
  const Case cases[] = {
      {"an empty collection", "", {}, {}, {}},
      {"exercises but no students", "", {"Logic"}, {}, {{"Logic", Bands({}), 0, 0, 0}}},
      {"one student",
       "Lee Ann=" + ScoreByte(55) + "\r\n",
       {"Logic"},
       {"Lee Ann"},
       {{"Logic", Bands({{5, 1}}), 0, 1, 55}}},
      {"100 in the top band, 0 in the lowest (done), 9 there too, missing not done",
       kFour,
       {"Logic", "Ethics", "Kant"},
       kFourNames,
       {{"Logic", Bands({{0, 2}, {9, 1}}), 1, 3, 109},
        {"Ethics", Bands({{0, 1}, {9, 1}}), 2, 2, 99},
        {"Kant", Bands({{5, 1}}), 3, 1, 55}}},
      {"names in another letter case, a title without a column, an unknown student",
       kFour,
       {"Lost", "Ethics"},
       {"LEE ANN", "Nobody Here"},
       {{"Lost", Bands({}), 2, 0, 0}, {"Ethics", Bands({{0, 1}}), 1, 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScoreSpreads(c.exercises, c.students, Collection(c.names)), c.expected);
  }
}

TEST(ScoreChartTest, BandsAndAverages) {
  EXPECT_EQ(ScoreBand(0), 0);
  EXPECT_EQ(ScoreBand(9), 0);
  EXPECT_EQ(ScoreBand(10), 1);
  EXPECT_EQ(ScoreBand(89), 8);
  EXPECT_EQ(ScoreBand(100), 9);
  // The label is the band's lowest and highest score around the same separator byte, and the top
  // band ends at 100.
  EXPECT_EQ(ScoreBandText(0),
            "0\x96"
            "9");
  EXPECT_EQ(ScoreBandText(9),
            "90\x96"
            "100");
  // The average of those who did it, cut to two decimals: 109 / 3.
  ExerciseSpread logic = ScoreSpreads({"Logic"}, kFourNames, Collection(kFour)).front();
  EXPECT_EQ(SpreadAverageText(logic), "36.33");
  // A spread where nobody did the exercise prints "-" as its average.
  EXPECT_EQ(SpreadAverageText(ExerciseSpread{}), "-");
}

TEST(ScoreChartTest, TheDistributionChartPlacesABarPartPerBand) {
  ChartRequest request;
  request.exercises = {"Logic", "Kant"};
  request.students = kFourNames;
  request.source_name = "Data.mxo";
  request.date = {2019, 3, 25, 9, 0, 0};
  // Bars are measured in students: axis_maximum is the class of four, and each part spans its
  // count divided by four.
  Chart chart = BuildChart(request, Collection(kFour));
  EXPECT_EQ(chart.title, "Scores per exercise");
  EXPECT_EQ(chart.subtitle, "4 students  -  2 exercises  -  Data.mxo  -  25 March 2019");
  EXPECT_EQ(chart.axis_maximum, 4);
  // Ten band entries plus one for "did not do it".
  ASSERT_EQ(chart.legend.size(), 11u);
  EXPECT_EQ(chart.legend.back().text, "did not do it");
  ASSERT_EQ(chart.rows.size(), 2u);

  const ChartRow& logic = chart.rows[0];
  EXPECT_EQ(logic.label, "Logic");
  EXPECT_EQ(logic.value, "36.33");
  // Parts run from the lowest band up: band 0 holds 2 of 4 (0 to 0.5), and band 9 holds 1 (0.5 to
  // 0.75). The one who did not do it closes the bar at 1.0, and empty bands get no part.
  ASSERT_EQ(logic.segments.size(), 3u);
  EXPECT_EQ(logic.segments[0].ink, ChartInk::kBand0);
  EXPECT_DOUBLE_EQ(logic.segments[0].to, 0.5);
  EXPECT_EQ(logic.segments[0].label, "2");
  EXPECT_EQ(logic.segments[1].ink, BandInk(9));
  EXPECT_DOUBLE_EQ(logic.segments[1].from, 0.5);
  EXPECT_DOUBLE_EQ(logic.segments[1].to, 0.75);
  EXPECT_EQ(logic.segments[2].ink, ChartInk::kNotDone);
  EXPECT_DOUBLE_EQ(logic.segments[2].to, 1.0);
  // The text lists bands from highest to lowest, then the count of those who did not do it.
  EXPECT_EQ(logic.description,
            "Logic: 3 of 4 students did it, average 36.33; 90\x96"
            "100: 1, 0\x96"
            "9: 2; 1 did "
            "not.");
  EXPECT_EQ(chart.rows[1].description,
            "Kant: 1 of 4 students did it, average 55.00; 50\x96"
            "59: 1; 3 did not.");

  // An empty collection charts nothing, and says so.
  Chart empty = BuildChart(ChartRequest{}, Collection(""));
  EXPECT_TRUE(empty.rows.empty());
  EXPECT_EQ(empty.empty_text, kNoExercisesToChartText);
  // With no rows, the axis still runs to 1.
  EXPECT_EQ(empty.axis_maximum, 1);
  // Exercises without students: rows without bars.
  request.students.clear();
  Chart nobody = BuildChart(request, Collection(""));
  // A row is kept for each exercise even with nobody to count, with no bar and "-" as its value.
  EXPECT_TRUE(nobody.rows[0].segments.empty());
  EXPECT_EQ(nobody.rows[0].note, "no students");
  EXPECT_EQ(nobody.rows[0].value, "-");
}

TEST(ScoreChartTest, TheStudentChartSetsTheStudentAgainstTheClassAverage) {
  ChartRequest request;
  request.kind = ChartKind::kStudent;
  request.exercises = {"Logic", "Ethics", "Kant", "Lost"};
  request.students = kFourNames;
  request.student = "Brown Bob";
  // The summary starts the subtitle. The request's date is left at its default, which prints as 1
  // January 1970.
  request.student_summary = "2 exercises done at 49.50 average  -  Brown Bob";
  request.selected_exercises = true;
  Chart chart = BuildChart(request, Collection(kFour));
  EXPECT_EQ(chart.title, "Brown Bob against the class");
  EXPECT_EQ(chart.subtitle,
            "2 exercises done at 49.50 average  -  class of 4 students  -  1 January 1970");
  // The student chart's axis runs over the 100 possible points, not over students.
  EXPECT_EQ(chart.axis_maximum, 100);
  ASSERT_EQ(chart.rows.size(), 4u);

  struct Row {
    const char* value;
    std::optional<double> bar;  // the bar's end
    std::optional<double> marker;
    const char* note;
  };
  // Ends are fractions of 100. Logic's class average 109 / 3 = 36.33 sits at 109/300, and Ethics's
  // (0 + 99) / 2 = 49.50 at 0.495. A score of 0 still gets a bar of no length, while "not done"
  // gets none. An exercise nobody did gets no marker and "-" as its average.
  const Row expected[] = {
      {"0 (36.33)", 0.0, 109.0 / 300.0, ""},   // a score of 0 is a bar of no length, done
      {"99 (49.50)", 0.99, 99.0 / 200.0, ""},  // Ann 0, Bob 99
      {"not done (55.00)", std::nullopt, 0.55, "not done"},
      {"not done (-)", std::nullopt, std::nullopt, "not done"},  // nobody: no mark
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(chart.rows[i].label);
    const ChartRow& row = chart.rows[i];
    EXPECT_EQ(row.value, expected[i].value);
    EXPECT_EQ(row.note, expected[i].note);
    ASSERT_EQ(row.segments.size(), expected[i].bar ? 1u : 0u);
    if (expected[i].bar) {
      EXPECT_DOUBLE_EQ(row.segments[0].to, *expected[i].bar);
    }
    ASSERT_EQ(row.marker.has_value(), expected[i].marker.has_value());
    if (row.marker) {
      EXPECT_DOUBLE_EQ(*row.marker, *expected[i].marker);
    }
  }
  EXPECT_EQ(chart.rows[1].segments[0].ink, BandInk(9));
  EXPECT_EQ(chart.rows[1].description,
            "Ethics: Brown Bob scored 99; class average 49.50 of the 2 students who did it.");
  EXPECT_EQ(chart.rows[3].description,
            "Lost: Brown Bob did not do it; nobody in the class did it.");

  // One student alone: the class average is that student's own score.
  request.students = {"Brown Bob"};
  // With the student alone in the class, the Ethics marker is that student's own 99, at 0.99.
  EXPECT_DOUBLE_EQ(*BuildChart(request, Collection(kFour)).rows[1].marker, 0.99);

  // Without a student there is nothing to chart but a hint.
  request.student.reset();
  // With no student set, BuildChart returns no rows and kNoStudentToChartText.
  Chart none = BuildChart(request, Collection(kFour));
  EXPECT_TRUE(none.rows.empty());
  EXPECT_EQ(none.empty_text, kNoStudentToChartText);
}

// The step grows until maximum / step is no more than most. For 100 with most 4, a step of 25
// gives exactly four intervals and five labels. For 30 with most 2, a step of 20 leaves 30
// unlabelled, since ticks stop at the last multiple not above the maximum. A maximum of 0 is
// charted as 1.
TEST(ScoreChartTest, AxisLabelsThinOutWhenTheChartIsNarrow) {
  auto labels = [](int maximum, int most) {
    std::string text;
    for (const ChartTick& tick : AxisTicks(maximum, most)) text += tick.label + " ";
    return text;
  };
  EXPECT_EQ(labels(30, 8), "0 5 10 15 20 25 30 ");
  EXPECT_EQ(labels(30, 2), "0 20 ");
  EXPECT_EQ(labels(250, 6), "0 50 100 150 200 250 ");
  EXPECT_EQ(labels(250, 3), "0 100 200 ");
  EXPECT_EQ(labels(100, 4), "0 25 50 75 100 ");
  EXPECT_EQ(labels(7, 100), "0 1 2 3 4 5 6 7 ");
  EXPECT_EQ(labels(0, 0), "0 1 ");
  std::vector<ChartTick> ticks = AxisTicks(250, 5);
  EXPECT_DOUBLE_EQ(ticks.back().at, 1.0);
  // Each tick's at is its value over the maximum: 50 / 250 = 0.2.
  EXPECT_DOUBLE_EQ(ticks[1].at, 0.2);
}

// Both palettes must meet these ratios: 7 for text and the average mark, 4.5 for muted text and
// text on each bar, and 3 for bar edges and, on the dark background, for every bar. Neighbouring
// bands must also differ from each other and from the not-done colour.
TEST(ScoreChartTest, BothPalettesReadWell) {
  for (bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    ChartPalette palette = ChartColours(dark);
    EXPECT_GE(ContrastRatio(palette.text, palette.background), 7.0);
    EXPECT_GE(ContrastRatio(palette.muted_text, palette.background), 4.5);
    EXPECT_GE(ContrastRatio(palette.text, palette.current_row), 7.0);
    EXPECT_GE(ContrastRatio(palette.average, palette.background), 7.0);
    EXPECT_GE(ContrastRatio(palette.bar_edge, palette.background), 3.0);
    for (int band = 0; band < kScoreBandCount; ++band) {
      Rgb fill = palette.Ink(BandInk(band));
      EXPECT_GE(ContrastRatio(TextInkOn(fill), fill), 4.5) << band;
      if (band > 0) {
        EXPECT_NE(fill, palette.Ink(BandInk(band - 1)));
      }
      EXPECT_NE(fill, palette.not_done);
      // On the dark background every bar stands out by itself.
      if (dark) {
        EXPECT_GE(ContrastRatio(fill, palette.background), 3.0) << band;
      }
    }
  }
  // The dark background stays close to black, with a ratio under 1.5, while the light one is pure
  // white.
  EXPECT_LT(ContrastRatio(ChartColours(true).background, {0, 0, 0}), 1.5);
  EXPECT_EQ(ChartColours(false).background, (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace mx
