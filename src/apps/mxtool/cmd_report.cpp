// mxtool report: the score processor's report of a collection as text or CSV.
#include <chrono>
#include <filesystem>
#include <optional>

#include "collector_tool.h"
#include "common/text.h"
#include "reports/report.h"
#include "reports/summary.h"
#include "reports/views.h"

namespace mx::tool {
namespace {

namespace fs = std::filesystem;

// Reads a collection, optionally narrows it to the stored selection and to one student, and prints
// the score processor's report as text or CSV. It exits with 2 for a wrong command line and 1 when
// the collection, selection, student or exercises are missing or output fails.
int Report(const std::vector<std::string>& args, Io& io) {
  std::optional<Arguments> parsed =
      ParseArguments(args, {{"--student", 1}, {"--selected", 0}, {"--csv", 0}}, 1, "report", io);
  if (!parsed) return 2;
  if (parsed->positional.empty()) {
    io.err << "usage: mxtool report COLLECTION [--student NAME] [--selected] [--csv]\n";
    return 2;
  }
  const std::string& name = parsed->positional[0];
  bool selected = parsed->Has("--selected");
  bool csv = parsed->Has("--csv");
  std::optional<std::string> student;
  // The student name is converted to Windows-1252 before it is compared with the collection's
  // names.
  if (parsed->Has("--student")) {
    std::string text;
    if (!ArgumentText(parsed->Value("--student"), &text)) {
      io.err << "mxtool report: the name must be Windows-1252 text\n";
      return 2;
    }
    student = text;
  }
  // CollectorFolders also creates the data folder when it is missing; ExistingCollection then
  // looks the name up in these folders.
  CollectionFolders folders = CollectorFolders();
  std::optional<fs::path> path = ExistingCollection(name, folders, "report", io);
  if (!path) return 1;
  FileValue<ProfileDocument> read = ProfileFile(*path).Read();
  if (!read) {
    io.err << "mxtool report: " << ForTerminalOrUtf8(read.result().Message("read")) << "\n";
    return kExitNotDone;
  }
  const ProfileDocument& collection = *read;
  ExerciseSelection selection;
  // Without --selected, the selection stays default-constructed and ListsOfCollection receives it
  // unchanged. With --selected, a stored mask that selects nothing is an error.
  if (selected) {
    selection = StoredSelection(collection.ReadString(kMiscSection, kSelectionMaskKey));
    if (!selection.active()) {
      io.err << "mxtool report: the collection has no exercise selection\n";
      return 1;
    }
  }
  ViewLists lists = ListsOfCollection(collection, selection);

  ReportInput input;
  input.date = ToLocalDateTime(std::chrono::system_clock::now());
  input.exercises = lists.exercises;
  input.students = lists.students;
  // Names match without regard to case; from here on, the collection's own spelling (*found) is
  // used.
  if (student) {
    auto found =
        std::find_if(lists.students.begin(), lists.students.end(),
                     [&student](const std::string& s) { return EqualsIgnoreCase(s, *student); });
    if (found == lists.students.end()) {
      io.err << "mxtool report: no student " << ForTerminalOrUtf8(*student) << " in "
             << ForTerminalOrUtf8(name) << "\n";
      return 1;
    }
    // ShowStudent reads the collection file and is also given a temporary ini file in the data
    // folder.
    ViewFiles files{*path, folders.data_folder / kTempIniFileName};
    StudentView view = ShowStudent(ViewSource::kCollection, files, *found, selection);
    input.students = {*found};
    // The CSV report keeps the full exercise list and only shrinks to one student row. The text
    // report takes that student's own exercises and heading.
    if (!csv) {
      input.exercises = view.exercises;
      input.student_heading = view.heading;
    }
  }
  // This check comes after any narrowing to one student, so a student with no exercises in the
  // text report also ends here with 1.
  if (input.exercises.empty()) {
    io.err << kNoExercisesToPrintMessage << "\n";
    return 1;
  }
  if (csv) {
    // The CSV text is written as raw bytes without terminal conversion; the text report passes
    // through ForTerminalOrUtf8.
    std::string text = BuildCsvReport(input.exercises, input.students, collection);
    io.out.write(text.data(), static_cast<std::streamsize>(text.size()));
  } else {
    io.out << ForTerminalOrUtf8(BuildReport(input, collection)) << "\n";
  }
  io.out.flush();
  // The exit status reflects the stream state after the flush: 1 when writing failed.
  return io.out ? 0 : 1;
}

Register report_command(
    {"report", "COLLECTION [--student NAME] [--selected] [--csv]",
     "print the score report of a score collection",
     "  The report of the score processor's Print command: the class grid with every\n"
     "  student's scores and average, or with --student the list of one student's\n"
     "  scores. --selected reports only the selected exercises. --csv prints the grid\n"
     "  as CSV (RFC 4180, UTF-8): a header row of exercise titles, then one row per\n"
     "  student with the scores and the average; a name or title that a spreadsheet\n"
     "  would take for a formula (beginning with =, +, - or @) gets a leading '.",
     Report});

}  // namespace
}  // namespace mx::tool
