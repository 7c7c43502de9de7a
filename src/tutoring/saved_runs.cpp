#include "tutoring/saved_runs.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "common/content_hash.h"
#include "common/file_io.h"
#include "common/text.h"

namespace mx {

namespace {

// The ASCII letters of a name, at most ten: the readable part of a file name.
std::string Letters(const std::string& name) {
  std::string letters;
  for (char c : name) {
    if (IsAsciiLetter(c) && letters.size() < 10) letters.push_back(c);
  }
  return letters;
}

std::string StudentPrefix(const std::string& first_name, const std::string& last_name) {
  return Letters(last_name) + "_" + Letters(first_name) + "_";
}

}  // namespace

SavedRunStore::SavedRunStore(std::filesystem::path data_folder)
    : folder_(std::move(data_folder) / kSavedRunsFolder) {}

std::filesystem::path SavedRunStore::FileFor(const std::string& first_name,
                                             const std::string& last_name,
                                             const std::string& exercise_source) const {
  // Resource names are found without regard to case; file paths are taken as they are.
  std::string exercise = exercise_source.find('.') == std::string::npos
                             ? ToUpperAscii(exercise_source)
                             : exercise_source;
  std::string key = last_name + '\n' + first_name + '\n' + exercise;
  return folder_ / (StudentPrefix(first_name, last_name) + HashText(ContentHash(key)) +
                    std::string(kSavedRunExtension));
}

std::filesystem::path SavedRunStore::FileOf(const ExerciseRun& run) const {
  const std::vector<SetFingerprint>& sets = run.sets_read();
  return FileFor(run.first_name(), run.last_name(), sets.empty() ? "" : sets.front().source);
}

FileResult SavedRunStore::Save(const ExerciseRun& run, const Random& random) const {
  if (!run.loaded() || run.sets_read().empty()) return FileResult(FileError::kEmpty, FileOf(run));
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  return WriteFileAtomically(FileOf(run), SaveRunSnapshot(run, random));
}

std::vector<std::filesystem::path> SavedRunStore::Kept(const std::string& first_name,
                                                       const std::string& last_name) const {
  std::string prefix = StudentPrefix(first_name, last_name);
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    if (!StartsWith(name, prefix) || !EndsWith(name, kSavedRunExtension)) continue;
    std::error_code entry_error;
    std::filesystem::file_time_type time = it->last_write_time(entry_error);
    if (!entry_error && it->is_regular_file(entry_error)) found.emplace_back(time, it->path());
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  std::vector<std::filesystem::path> files;
  for (auto& [time, path] : found) files.push_back(std::move(path));
  return files;
}

FileValue<SavedRun> SavedRunStore::Read(const std::filesystem::path& file,
                                        const SetSources& sources, Random& random) const {
  FileValue<std::string> bytes = ReadWholeFile(file, kMaxRunSnapshotBytes);
  if (!bytes) return bytes.result();
  SavedRun saved = ReadRunSnapshot(*bytes, sources, random);
  // A file copied in under another student's or exercise's name is not the one asked for.
  if (saved.problem != SavedRunProblem::kDamaged &&
      FileFor(saved.first_name, saved.last_name, saved.exercise_source).filename() !=
          file.filename()) {
    return SavedRun{};
  }
  return saved;
}

FileResult SavedRunStore::Discard(const std::filesystem::path& file) const {
  std::error_code error;
  std::filesystem::remove(file, error);
  return error ? FileResultFromCode(error, file) : FileResult();
}

}  // namespace mx
