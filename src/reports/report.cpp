#include "reports/report.h"

#include <algorithm>

#include "collector/collection_file.h"
#include "common/cp1252.h"
#include "common/file_io.h"
#include "reports/summary.h"

namespace mx {

namespace {

std::string RightAligned(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text;
  return std::string(width - text.size(), ' ') + text;
}

std::string CsvField(std::string_view cp1252) {
  std::string text = Cp1252ToUtf8(cp1252);
  // A spreadsheet runs a cell that begins with one of these as a formula; a leading quote makes
  // it text.
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
    text.insert(0, "'");
  }
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

ReportGrid BuildReportGrid(const std::vector<std::string>& exercises,
                           const std::vector<std::string>& students, const ProfileStore& source) {
  std::vector<int> columns;
  columns.reserve(exercises.size());
  for (const std::string& title : exercises) {
    columns.push_back(ColumnOfTitle(source, title).value_or(0));
  }
  ReportGrid grid;
  for (const std::string& student : students) {
    ReportRow row;
    row.student = student;
    std::string scores = source.ReadString(kNamesSection, student);
    row.has_scores = !scores.empty();
    if (row.has_scores) {
      for (int column : columns) {
        int cell = std::max(StoredScore(scores, column), 0);
        row.cells.push_back(cell);
        row.sum += cell;
      }
      ++grid.students_with_scores;
      grid.cell_sum += row.sum;
      grid.cell_count += static_cast<long long>(row.cells.size());
    }
    grid.rows.push_back(std::move(row));
  }
  return grid;
}

std::string BuildReport(const ReportInput& input, const ProfileStore& source) {
  if (input.exercises.empty()) return {};
  std::vector<std::string> lines;
  lines.push_back("Moralix Scores  -  " + FormatLongDate(input.date));
  lines.emplace_back();
  if (input.student_heading) {
    lines.push_back(input.student_heading->substr(0, kMaxReportHeadingBytes));
  } else {
    std::size_t count = input.exercises.size();
    lines.push_back(std::to_string(count) + " exercise" + (count > 1 ? "s" : ""));
  }
  lines.emplace_back();
  for (const std::string& exercise : input.exercises) lines.push_back(exercise);

  if (!input.student_heading) {
    lines.emplace_back();
    ReportGrid grid = BuildReportGrid(input.exercises, input.students, source);
    std::size_t width = 0;
    for (const std::string& student : input.students) width = std::max(width, student.size());
    for (const ReportRow& row : grid.rows) {
      std::string line = row.student + std::string(width - row.student.size(), ' ');
      if (!row.has_scores) {
        line += " No scores are listed.";
      } else {
        for (int cell : row.cells) {
          std::string number = std::to_string(cell);
          line += number.size() >= 4 ? " " + number : RightAligned(number, 4);
        }
        line += "  > " +
                RightAligned(FormatAverage(row.sum, static_cast<long long>(row.cells.size())), 6);
      }
      lines.push_back(std::move(line));
    }
    if (grid.cell_count > 0) {
      lines.emplace_back();
      lines.push_back("Average of " + std::to_string(grid.students_with_scores) + " students  >  " +
                      FormatAverage(grid.cell_sum, grid.cell_count));
    }
  }

  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

FileResult WriteReportFile(const std::filesystem::path& data_folder, std::string_view text) {
  return WriteFileAtomically(data_folder / kReportFileName, text, Durability::kUnsynced);
}

std::string BuildCsvReport(const std::vector<std::string>& exercises,
                           const std::vector<std::string>& students, const ProfileStore& source) {
  std::string csv = "Student";
  for (const std::string& title : exercises) csv += "," + CsvField(title);
  csv += ",Average\r\n";
  for (const ReportRow& row : BuildReportGrid(exercises, students, source).rows) {
    csv += CsvField(row.student);
    for (std::size_t i = 0; i < exercises.size(); ++i) {
      csv += ",";
      if (row.has_scores) csv += std::to_string(row.cells[i]);
    }
    csv += ",";
    if (row.has_scores) csv += FormatAverage(row.sum, static_cast<long long>(row.cells.size()));
    csv += "\r\n";
  }
  return csv;
}

}  // namespace mx
