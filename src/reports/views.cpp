#include "reports/views.h"

#include <algorithm>
#include <utility>

#include "collector/recording_run.h"
#include "collector/selection.h"
#include "common/text.h"
#include "reports/summary.h"

namespace mx {

namespace {

void SetTitles(ViewLists& lists) {
  lists.student_title = StudentListTitle(static_cast<int>(lists.students.size()));
  lists.exercise_title = ExerciseListTitle(static_cast<int>(lists.exercises.size()));
}

bool MaskSelects(std::string_view mask, std::size_t column) {
  return column >= 1 && column <= mask.size() && mask[column - 1] == '1';
}

}  // namespace

ViewLists ListsOfScoreFile(const ProfileStore& temp_ini, const ExerciseSelection& selection) {
  ViewLists lists;
  lists.selection = selection;
  int columns = ReadCollectionCount(temp_ini, kNumberOfSetsKey);
  int people = ReadCollectionCount(temp_ini, kNumberOfPeopleKey);
  std::string mask = temp_ini.ReadString(kMiscSection, kSelectionMaskKey);
  for (int i = 1; i <= columns; ++i) {
    if (selection.active() && !MaskSelects(mask, static_cast<std::size_t>(i))) continue;
    std::string title = temp_ini.ReadString(kNumsSection, std::to_string(i));
    if (!title.empty()) lists.exercises.push_back(std::move(title));
  }
  for (int i = 1; i <= people; ++i) {
    std::string name = temp_ini.ReadString(kPeopleSection, std::to_string(i));
    if (!name.empty()) lists.students.push_back(std::move(name));
  }
  SortListEntries(lists.exercises);
  SortListEntries(lists.students);
  SetTitles(lists);
  return lists;
}

ViewLists ListsOfCollection(const ProfileStore& collection, const ExerciseSelection& selection) {
  ViewLists lists;
  lists.selection = selection;
  for (const std::string& name : collection.ReadKeys(kNamesSection)) {
    lists.students.push_back(CapitalizeName(name));
  }
  for (const std::string& title : collection.ReadKeys(kSetsSection)) {
    if (selection.active()) {
      std::optional<int> column = ColumnOfTitle(collection, title);
      if (!column || !selection.flags[static_cast<std::size_t>(*column) - 1]) continue;
    }
    lists.exercises.push_back(title);
  }
  SortListEntries(lists.exercises);
  SortListEntries(lists.students);
  SetTitles(lists);
  return lists;
}

ViewLists NoScoreFileLists(ScoreFileStatus status, const ExerciseSelection& selection) {
  ViewLists lists;
  lists.selection = selection;
  lists.heading =
      status == ScoreFileStatus::kUnreadable ? kCannotReadFilesHeading : kNoScoreFileStatus;
  return lists;
}

ViewLists ShowCurrentView(ViewSource source, const std::optional<std::filesystem::path>& score_file,
                          const ViewFiles& files, const ExerciseSelection& selection) {
  ProfileFile collection(files.collection);
  ExerciseSelection reloaded =
      ReloadSelection(selection, collection.ReadString(kMiscSection, kSelectionMaskKey));
  if (source == ViewSource::kCollection) {
    return ListsOfCollection(collection.Load(), reloaded);
  }
  if (!score_file) return NoScoreFileLists(ScoreFileStatus::kMissing, reloaded);
  ScoreFileIntake intake =
      ReadScoreFileIntoCollections(*score_file, ReadMode::kView, files.collection, files.temp_ini);
  if (intake.status != ScoreFileStatus::kRead) return NoScoreFileLists(intake.status, reloaded);
  ViewLists lists = ListsOfScoreFile(ProfileFile(files.temp_ini).Load(), reloaded);
  lists.messages = IntakeMessages(intake);
  if (lists.students.size() == 1) {
    lists.student = ShowStudent(source, files, lists.students.front(), reloaded);
    lists.exercises = lists.student->exercises;
    lists.exercise_title = lists.student->exercise_title;
    lists.heading = lists.student->heading;
  }
  return lists;
}

StudentView ShowStudent(ViewSource source, const ViewFiles& files, std::string_view student,
                        const ExerciseSelection& selection) {
  const bool from_temp = source == ViewSource::kScoreFile;
  ProfileDocument source_file = ProfileFile(from_temp ? files.temp_ini : files.collection).Load();
  ProfileDocument other_file = ProfileFile(from_temp ? files.collection : files.temp_ini).Load();

  StudentView view;
  view.student = std::string(student);
  std::string mask = source_file.ReadString(kMiscSection, kSelectionMaskKey);
  std::string scores = source_file.ReadString(kNamesSection, student);
  for (std::size_t i = 1; i <= scores.size(); ++i) {
    std::string title = source_file.ReadString(kNumsSection, std::to_string(i));
    if (title.empty()) continue;
    int score = static_cast<unsigned char>(scores[i - 1]) - kScoreByteOffset;
    if (score == -1) continue;
    if (score > 100) score = -1;  // outside the stored range: no score
    bool selected = selection.active() && MaskSelects(mask, i);
    if ((score <= 0 || selection.active()) && !selected) continue;
    score = std::max(score, 0);
    view.sum += score;
    if (score > 0) ++view.done;
    view.exercises.push_back(title + " = " + std::to_string(score));
  }

  if (selection.active()) {
    std::string other_mask = other_file.ReadString(kMiscSection, kSelectionMaskKey);
    std::size_t other_columns =
        std::max(static_cast<std::size_t>(ReadCollectionCount(other_file, kNumberOfSetsKey)),
                 other_mask.size());
    for (std::size_t i = 1; i <= other_columns; ++i) {
      if (!MaskSelects(other_mask, i)) continue;
      std::string title = other_file.ReadString(kNumsSection, std::to_string(i));
      if (title.empty()) continue;
      std::string prefix = title + " = ";
      bool listed =
          std::any_of(view.exercises.begin(), view.exercises.end(),
                      [&prefix](const std::string& e) { return StartsWithIgnoreCase(e, prefix); });
      if (!listed) view.exercises.push_back(prefix + "0");
    }
  }

  SortListEntries(view.exercises);
  view.exercise_title = ExerciseListTitle(static_cast<int>(view.exercises.size()));
  view.heading = SummaryText(view.sum, view.done, selection.count) + "  -  " + view.student;
  return view;
}

}  // namespace mx
