#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/file_result.h"
#include "tutoring/run_snapshot.h"

// Runs kept for later: one file per student and exercise in the folder "Saved" of the data
// folder, so that leaving one exercise for another never overwrites the first one's progress.
// A file is named after the student and a hash of the student and the chosen set
// ("Lee_Ann_0123456789abcdef.mxr") and is always replaced atomically.
namespace mx {

inline constexpr std::string_view kSavedRunsFolder = "Saved";
inline constexpr std::string_view kSavedRunExtension = ".mxr";

class SavedRunStore {
 public:
  explicit SavedRunStore(std::filesystem::path data_folder);

  // The file of a student's run of the exercise begun with the set of that source name
  // (SetSourceName; the first of ExerciseRun::sets_read).
  std::filesystem::path FileFor(const std::string& first_name, const std::string& last_name,
                                const std::string& exercise_source) const;
  // The file of the engine's run.
  std::filesystem::path FileOf(const ExerciseRun& run) const;

  // Saves the engine's run (a set must be under way) with the generator's state, replacing the
  // file of the same student and exercise; says why when it could not be written.
  FileResult Save(const ExerciseRun& run, const Random& random) const;
  // The student's saved runs, the most recently saved first.
  std::vector<std::filesystem::path> Kept(const std::string& first_name,
                                          const std::string& last_name) const;
  // Reads a saved file, or says why it could not be read (FileError::kMissing: nothing is kept
  // there). A file that holds another student's run or another exercise is damaged.
  FileValue<SavedRun> Read(const std::filesystem::path& file, const SetSources& sources,
                           Random& random) const;
  // Removes a saved file (none there is no failure); says why when it could not be removed.
  FileResult Discard(const std::filesystem::path& file) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace mx
