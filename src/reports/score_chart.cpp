/*
 * Turns the source file's score strings into chart data. ScoreSpreads reads each student's score
 * string from "Names" once, then for each exercise finds its column and counts done, not done, the
 * sum and the ten bands. BuildChart passes those spreads to DistributionRow for the class chart,
 * or pairs the class spreads with a spread over the one student and passes both to StudentRow. The
 * other helpers only format texts and place values as fractions along the bar area 0..1.
 */
#include "reports/score_chart.h"

#include <algorithm>

#include "collector/collection_file.h"
#include "reports/summary.h"

namespace mx {

namespace {

// A single byte, because the chart texts are Windows-1252.
constexpr char kEnDash = '\x96';
// Joins the subtitle parts. CutTrailingName looks for this same text before the student's name at
// the end of the window's heading.
constexpr char kSeparator[] = "  -  ";

// Plural for every count but 1: "1 student", "0 students", "3 students".
std::string Counted(int count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Drops "  -  name" from the end of the heading so the subtitle does not repeat the name the title
// already shows. For example, "12 scores  -  Ann" with name "Ann" gives "12 scores". Any heading
// that does not end exactly so, spaces included, is returned unchanged.
std::string CutTrailingName(const std::string& summary, const std::string& name) {
  const std::string tail = kSeparator + name;
  if (summary.size() >= tail.size() &&
      summary.compare(summary.size() - tail.size(), tail.size(), tail) == 0) {
    return summary.substr(0, summary.size() - tail.size());
  }
  return summary;
}

// Empty parts, such as an empty source name, are skipped, so a separator never stands at either
// end or next to another one.
std::string Subtitle(std::vector<std::string> parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += kSeparator;
    text += part;
  }
  return text;
}

// An empty or negative whole gives 0 rather than a division by zero, so a class without students
// yields fractions of 0.
double Fraction(long long part, long long whole) {
  return whole <= 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

// The bands with students in them, highest first: "90-100: 5, 80-89: 7".
std::string BandCounts(const ExerciseSpread& spread) {
  std::string text;
  // Walks from band 9 down so the sentence reads highest first, while the bar itself is drawn
  // lowest first.
  for (int band = kScoreBandCount - 1; band >= 0; --band) {
    int count = spread.bands[static_cast<std::size_t>(band)];
    if (count == 0) continue;
    if (!text.empty()) text += ", ";
    text += ScoreBandText(band) + ": " + std::to_string(count);
  }
  return text;
}

// Lays the counts end to end, each part starting where the last stopped, as a fraction of all
// students. For 4 students with 2 in band 5, 1 in band 9 and 1 not done, the parts run 0..0.5,
// 0.5..0.75 and 0.75..1. Empty bands add no part.
ChartRow DistributionRow(const ExerciseSpread& spread) {
  ChartRow row;
  row.label = spread.title;
  row.value = SpreadAverageText(spread);
  const int students = spread.students();
  long long before = 0;
  auto add = [&](int count, ChartInk ink) {
    if (count == 0) return;
    row.segments.push_back({Fraction(before, students), Fraction(before + count, students), ink,
                            std::to_string(count)});
    before += count;
  };
  for (int band = 0; band < kScoreBandCount; ++band) {
    add(spread.bands[static_cast<std::size_t>(band)], BandInk(band));
  }
  // "Did not do it" always goes last, at the right-hand end of the bar.
  add(spread.not_done, ChartInk::kNotDone);

  row.description = spread.title + ": ";
  // One of three sentences: for no students, for nobody having done it, or the counts with the
  // average and the non-empty bands.
  if (students == 0) {
    row.note = "no students";
    row.description += "no students.";
  } else if (spread.done == 0) {
    row.description += "none of the " + Counted(students, "student") + " did it.";
  } else {
    row.description += std::to_string(spread.done) + " of " + Counted(students, "student") +
                       " did it, average " + row.value + "; " + BandCounts(spread);
    if (spread.not_done > 0) row.description += "; " + std::to_string(spread.not_done) + " did not";
    row.description += ".";
  }
  return row;
}

// A negative score means the student did not do the exercise.
ChartRow StudentRow(const ExerciseSpread& spread, int score, const std::string& student) {
  ChartRow row;
  row.label = spread.title;
  const std::string average = SpreadAverageText(spread);
  // Places the class average as a fraction of 100. For example, sum 145 over 2 students gives 145
  // / 200 = 0.725. The mark is left out when nobody did the exercise.
  if (spread.done > 0) row.marker = Fraction(spread.sum, 100LL * spread.done);
  row.description = spread.title + ": " + student;
  if (score >= 0) {
    // The bar runs from 0 to the score out of 100, in its band's ink, with no label inside.
    row.segments.push_back({0.0, score / 100.0, BandInk(ScoreBand(score)), {}});
    row.value = std::to_string(score) + " (" + average + ")";
    row.description += " scored " + std::to_string(score);
  } else {
    row.note = "not done";
    row.value = "not done (" + average + ")";
    row.description += " did not do it";
  }
  if (spread.done > 0) {
    row.description += "; class average " + average + " of the " + Counted(spread.done, "student") +
                       " who did it.";
  } else {
    row.description += "; nobody in the class did it.";
  }
  return row;
}

}  // namespace

int ScoreBand(int score) {
  // Integer division by 10 picks the band. The clamp puts 100 in band 9 with 90..99 and keeps any
  // value outside 0..100 inside bands 0..9.
  return std::clamp(score / 10, 0, kScoreBandCount - 1);
}

std::string ScoreBandText(int band) {
  const int low = band * 10;
  // Only the top band ends at 100, so a full score has a band label.
  const int high = band == kScoreBandCount - 1 ? 100 : low + 9;
  return std::to_string(low) + kEnDash + std::to_string(high);
}

ChartInk BandInk(int band) {
  // Each band maps to the enumerator at the same position, since kBand0 is the first one. The
  // clamp keeps every band away from kNotDone and the inks after it.
  return static_cast<ChartInk>(std::clamp(band, 0, kScoreBandCount - 1));
}

std::vector<ExerciseSpread> ScoreSpreads(const std::vector<std::string>& exercises,
                                         const std::vector<std::string>& students,
                                         const ProfileStore& source) {
  // Each score string is read once and reused for every exercise.
  std::vector<std::string> score_strings;
  score_strings.reserve(students.size());
  for (const std::string& student : students) {
    score_strings.push_back(source.ReadString(kNamesSection, student));
  }
  std::vector<ExerciseSpread> spreads;
  spreads.reserve(exercises.size());
  for (const std::string& title : exercises) {
    ExerciseSpread spread;
    spread.title = title;
    // A title with no column gives no score to anyone, so the whole class counts as not done.
    std::optional<int> column = ColumnOfTitle(source, title);
    for (const std::string& scores : score_strings) {
      int score = column ? StoredScore(scores, *column) : -1;
      // Any negative value counts as not done; a stored 0 counts as done.
      if (score < 0) {
        ++spread.not_done;
        continue;
      }
      ++spread.done;
      spread.sum += score;
      ++spread.bands[static_cast<std::size_t>(ScoreBand(score))];
    }
    spreads.push_back(std::move(spread));
  }
  return spreads;
}

std::string SpreadAverageText(const ExerciseSpread& spread) {
  if (spread.done == 0) return "-";
  return FormatAverage(spread.sum, spread.done);
}

std::vector<ChartTick> AxisTicks(int maximum, int most) {
  // Raising both to at least 1 makes the step search end and keeps Fraction from dividing by zero.
  maximum = std::max(1, maximum);
  most = std::max(1, most);
  // The round steps in order: 1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, ...
  long long step = 1;
  for (long long scale = 1;; scale *= 10) {
    // The candidates are tried in order, and 2.5 is skipped at scale 1. For maximum 23 and most 5,
    // steps 1 and 2 need 23 and 12 steps, so 5 is chosen and the ticks are 0, 5, 10, 15 and 20.
    // The last tick is the last multiple of the step that is not above the maximum.
    const long long candidates[] = {scale, 2 * scale, scale >= 10 ? 25 * scale / 10 : 0, 5 * scale};
    auto fits = std::find_if(std::begin(candidates), std::end(candidates),
                             [&](long long c) { return c > 0 && (maximum + c - 1) / c <= most; });
    if (fits != std::end(candidates)) {
      step = *fits;
      break;
    }
  }
  std::vector<ChartTick> ticks;
  for (long long value = 0; value <= maximum; value += step) {
    ticks.push_back({Fraction(value, maximum), std::to_string(value)});
  }
  return ticks;
}

std::string ChartPageText(int page, int pages) {
  return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

Chart BuildChart(const ChartRequest& request, const ProfileStore& source) {
  Chart chart;
  chart.kind = request.kind;
  chart.label_caption = "Exercise";
  const std::string exercises =
      Counted(static_cast<int>(request.exercises.size()),
              request.selected_exercises ? "selected exercise" : "exercise");
  const std::string date = FormatLongDate(request.date);

  // The class chart has one row per exercise in request order. Its axis counts students, with at
  // least 1 as the end.
  if (request.kind == ChartKind::kDistribution) {
    const int students = static_cast<int>(request.students.size());
    chart.title = "Scores per exercise";
    chart.subtitle = Subtitle({Counted(students, "student"), exercises, request.source_name, date});
    for (int band = 0; band < kScoreBandCount; ++band) {
      chart.legend.push_back({BandInk(band), ScoreBandText(band)});
    }
    chart.legend.push_back({ChartInk::kNotDone, "did not do it"});
    chart.axis_caption = "students";
    chart.axis_maximum = std::max(1, students);
    chart.value_caption = "Average";
    chart.empty_text = kNoExercisesToChartText;
    for (const ExerciseSpread& spread : ScoreSpreads(request.exercises, request.students, source)) {
      chart.rows.push_back(DistributionRow(spread));
    }
    return chart;
  }

  chart.axis_caption = "score";
  chart.axis_maximum = 100;
  chart.value_caption = "Score (class)";
  // Without a highlighted student the chart has no rows, and the window shows empty_text.
  if (!request.student) {
    chart.title = "One student against the class";
    chart.empty_text = kNoStudentToChartText;
    return chart;
  }
  const std::string& name = *request.student;
  chart.title = name + " against the class";
  chart.subtitle =
      Subtitle({CutTrailingName(request.student_summary, name),
                "class of " + Counted(static_cast<int>(request.students.size()), "student"),
                request.source_name, date});
  // The bars take the colours of their bands, as in the distribution chart.
  for (int band = 0; band < kScoreBandCount; ++band) {
    chart.legend.push_back({BandInk(band), ScoreBandText(band)});
  }
  chart.legend.push_back({ChartInk::kAverage, "class average (of those who did it)", true});
  chart.empty_text = kNoExercisesToChartText;
  std::vector<ExerciseSpread> spreads = ScoreSpreads(request.exercises, request.students, source);
  // The same lookup over just that student, so own[i].done is 1 or 0 and own[i].sum is the
  // student's score. Both lists follow request.exercises, so index i matches.
  std::vector<ExerciseSpread> own = ScoreSpreads(request.exercises, {name}, source);
  for (std::size_t i = 0; i < spreads.size(); ++i) {
    int score = own[i].done > 0 ? static_cast<int>(own[i].sum) : -1;
    chart.rows.push_back(StudentRow(spreads[i], score, name));
  }
  return chart;
}

}  // namespace mx
