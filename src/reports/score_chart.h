#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/date_text.h"
#include "common/profile_file.h"

// The score processor's charts, as data: for the exercises shown, how many students scored in
// each band of 10 points and how many did not do the exercise; for one student, that student's
// score on each exercise shown against the class average. A chart is a list of rows (one per
// exercise) with bars placed along 0..1, their labels and one sentence per row for screen
// readers; the window only turns the fractions into pixels and the inks into colours.
//
// Texts are Windows-1252 like the rest of the score processor's screen.
namespace mx {

inline constexpr int kScoreBandCount = 10;

// The band of a score 0..100: 0 for 0-9, 1 for 10-19, ..., 9 for 90-100 (a full score shares
// the top band).
int ScoreBand(int score);
// "0-9" ... "90-100" with an en dash.
std::string ScoreBandText(int band);

// The class's scores on one exercise. A stored score (0 included) counts as done; a student
// without one did not do the exercise.
struct ExerciseSpread {
  std::string title;
  std::array<int, kScoreBandCount> bands{};
  int not_done = 0;
  int done = 0;
  long long sum = 0;  // of the scores done
  int students() const { return done + not_done; }
  bool operator==(const ExerciseSpread&) const = default;
};

// The spread of each exercise (in the order given) over the students given, looked up in the
// source file (the collection, or Temp.ini for a score file): the column from "Sets", the score
// strings from "Names".
std::vector<ExerciseSpread> ScoreSpreads(const std::vector<std::string>& exercises,
                                         const std::vector<std::string>& students,
                                         const ProfileStore& source);

// The average of the scores done, with two decimals cut ("72.50"); "-" when nobody did it.
std::string SpreadAverageText(const ExerciseSpread& spread);

enum class ChartKind { kDistribution, kStudent };

// The colours a chart names; the palette (chart_palette.h) gives each a colour.
enum class ChartInk {
  kBand0,  // kBand0 + band for the bands 0..9
  kNotDone = kScoreBandCount,
  kBackground,
  kText,
  kMutedText,
  kGrid,
  kBarEdge,
  kAverage,
  kCurrentRow,
};
ChartInk BandInk(int band);

// A bar, or a part of one, from `from` to `to` along the bar area (0..1).
struct ChartSegment {
  double from = 0;
  double to = 0;
  ChartInk ink = ChartInk::kBand0;
  std::string label;  // drawn inside the bar where it fits
};

struct ChartRow {
  std::string label;  // the exercise title
  std::vector<ChartSegment> segments;
  std::optional<double> marker;  // the class average along the bar area (student chart)
  std::string note;              // in the bar area when there is no bar ("not done")
  std::string value;             // the right-hand column
  std::string description;       // the row in one sentence
};

struct ChartLegendEntry {
  ChartInk ink;
  std::string text;
  bool marker = false;  // drawn as the average's mark rather than a filled box
};

struct ChartTick {
  double at = 0;  // along the bar area
  std::string label;
};

struct Chart {
  ChartKind kind = ChartKind::kDistribution;
  std::string title;
  std::string subtitle;
  std::vector<ChartLegendEntry> legend;
  std::string axis_caption;  // under the axis labels: "students" or "score"
  int axis_maximum = 1;      // the value at the end of the bar area
  std::string label_caption;
  std::string value_caption;
  std::vector<ChartRow> rows;
  std::string empty_text;  // shown when there are no rows
};

// The axis labels: 0 and every multiple of the smallest round step (1, 2, 5, 10, 20, 25, 50,
// ...) that covers the maximum in at most `most` steps, so that a narrow chart has fewer.
std::vector<ChartTick> AxisTicks(int maximum, int most);

// The footer of a printed page: "Page 2 of 7" (pages counted from 1).
std::string ChartPageText(int page, int pages);

// What the window shows when a chart is asked for.
struct ChartRequest {
  ChartKind kind = ChartKind::kDistribution;
  std::vector<std::string> exercises;  // exercise titles, in list order
  std::vector<std::string> students;   // the class: the student list, in list order
  std::optional<std::string> student;  // the student of the student chart
  std::string student_summary;         // the window's heading for that student
  std::string source_name;             // the collection's file name, or the score file's folder
  bool selected_exercises = false;     // a selection of exercises is active
  LocalDateTime date;
};

inline constexpr char kNoExercisesToChartText[] = "There are no exercises to chart.";
inline constexpr char kNoStudentToChartText[] =
    "Click the name of a student to chart that student's scores.";

// The distribution chart: a bar per exercise, across the class, in parts for the bands (lowest
// first) and for those who did not do it, with the average of those who did.
// The student chart: the student's score per exercise, with the class average as a mark.
Chart BuildChart(const ChartRequest& request, const ProfileStore& source);

}  // namespace mx
