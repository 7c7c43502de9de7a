#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_text.h"
#include "common/profile_file.h"

// The score report: a fixed-width text for a monospaced font (also written to "Temp.txt" in the
// data folder and shown in the preview), and the same grid as CSV for spreadsheets.
namespace mx {

inline constexpr char kNoExercisesToPrintMessage[] = "I have no exercises to print about.";
inline constexpr char kReportFileName[] = "Temp.txt";
inline constexpr char kReportPreviewTitle[] = "Score Report preview - on temp.txt file";
inline constexpr std::size_t kMaxReportHeadingBytes = 259;

// What the main window shows when the report is made.
struct ReportInput {
  LocalDateTime date;                          // today
  std::vector<std::string> exercises;          // the exercise list, in list order
  std::vector<std::string> students;           // the student list, in list order
  std::optional<std::string> student_heading;  // the heading line while a student is highlighted
};

// One row of the class grid.
struct ReportRow {
  std::string student;
  bool has_scores = false;  // false: the student has no score string ("No scores are listed.")
  std::vector<int> cells;   // one per exercise: the score, 0 when there is none
  long long sum = 0;
};

struct ReportGrid {
  std::vector<ReportRow> rows;
  int students_with_scores = 0;
  long long cell_sum = 0;
  long long cell_count = 0;
};

// The cells of the grid, looked up in the source file (Temp.ini or the collection): the column
// of each exercise title from "Sets", the student's score string from "Names".
ReportGrid BuildReportGrid(const std::vector<std::string>& exercises,
                           const std::vector<std::string>& students, const ProfileStore& source);

// The report text, lines ended by CR LF except the last; empty when there are no exercises
// (the caller then shows kNoExercisesToPrintMessage).
std::string BuildReport(const ReportInput& input, const ProfileStore& source);

// Writes the report to "Temp.txt" in the data folder (replacing it atomically).
FileResult WriteReportFile(const std::filesystem::path& data_folder, std::string_view text);

// The class grid as RFC 4180 CSV in UTF-8: a header row ("Student", the exercise titles,
// "Average"), then one row per student with the scores and the average. Lines end with CR LF.
std::string BuildCsvReport(const std::vector<std::string>& exercises,
                           const std::vector<std::string>& students, const ProfileStore& source);

}  // namespace mx
