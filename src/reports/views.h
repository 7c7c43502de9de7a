#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collector/collection_file.h"
#include "collector/score_file_intake.h"
#include "common/profile_file.h"
#include "reports/summary.h"

// The two lists of the score processor's main window (students and exercises), their titles
// and the heading line, for a score collection or for the one score file read last (Temp.ini).
namespace mx {

inline constexpr char kCannotReadFilesHeading[] = "I can't read the files!";
inline constexpr char kViewingScoreFileHeading[] = "Viewing student score file";
inline constexpr char kViewingCollectionHeading[] = "Viewing score collection file";
inline constexpr char kOneStudentHint[] =
    "To view scores from just ONE student,\r\nclick the name of that student.";
inline constexpr char kSelectExercisesHint[] =
    "To select just some exercises (for example, the ones you assigned), first use the settings "
    "that display the most exercises (show ALL EXERCISES from ALL STUDENTS and the INSTRUCTOR'S "
    "DATA FILE). Then hold down the CTRL key and click-highlight the exercises you want to "
    "select; you may have to click the scrollbars up and down to get to some of them. Then click "
    "SELECTED EXERCISES.";

struct ViewFiles {
  std::filesystem::path collection;
  std::filesystem::path temp_ini;
};

// One student's scores (the "one student" option).
struct StudentView {
  std::string student;
  std::vector<std::string> exercises;  // "title = score", sorted
  std::string exercise_title;
  std::string heading;  // summary, "  -  " and the name
  int done = 0;
  int sum = 0;
};

// What the window shows after a view was built.
struct ViewLists {
  std::vector<std::string> students;   // sorted
  std::vector<std::string> exercises;  // sorted
  std::string student_title = kStudentsTitle;
  std::string exercise_title = kExercisesTitle;
  std::optional<std::string> heading;  // nullopt: the heading stays as it is
  ExerciseSelection selection;
  // The student highlighted and shown (a score file with exactly one student); nullopt: the
  // "every student" option.
  std::optional<StudentView> student;
  std::vector<std::string> messages;  // faked lines and the like, to show after the lists
};

// The lists after a score file was read into Temp.ini: the exercises "Nums"/1..N (only those
// selected in Temp.ini's mask while a selection is active) and the students "SS"/1..P.
ViewLists ListsOfScoreFile(const ProfileStore& temp_ini, const ExerciseSelection& selection);

// The lists of a collection: every student of "Names" in display form and every exercise of
// "Sets" (only those with their flag set while a selection is active).
ViewLists ListsOfCollection(const ProfileStore& collection, const ExerciseSelection& selection);

// The display when no score file could be read: empty lists, "No SCORE file" (or "I can't read
// the files!" when the file exists but cannot be read), plain titles.
ViewLists NoScoreFileLists(ScoreFileStatus status, const ExerciseSelection& selection);

// Refills both lists for the current view. The selection is reloaded from the collection's
// mask first. In the score-file view the file (chosen by ScoreFileToView; nullopt when there is
// none) is read in mode view; a file with exactly one student shows that student.
ViewLists ShowCurrentView(ViewSource source, const std::optional<std::filesystem::path>& score_file,
                          const ViewFiles& files, const ExerciseSelection& selection);

// The scores of one student of the source file (Temp.ini or the collection). While a selection
// is active only selected exercises are listed, completed from the other file's selection with
// "title = 0" entries.
StudentView ShowStudent(ViewSource source, const ViewFiles& files, std::string_view student,
                        const ExerciseSelection& selection);

}  // namespace mx
