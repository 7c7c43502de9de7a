#include "scores/score_merge.h"

#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "common/file_copy.h"
#include "common/file_io.h"
#include "scores/score_lines.h"
#include "scores/score_recorder.h"

namespace mx {

namespace {

namespace fs = std::filesystem;

std::optional<fs::file_time_type> ModificationTime(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error)) return std::nullopt;
  fs::file_time_type time = fs::last_write_time(file, error);
  if (error) return std::nullopt;
  return time;
}

bool IsCarriedOver(std::string_view line) {
  return line.size() > 10 && line[5] == ' ';
}

// The records of `from` that occur nowhere in the text `to`, each ended by CR LF, in order and
// each once. Whole lines are looked up in a set first; a line not found there is searched for
// in the whole text, as a record may also stand inside a longer line.
std::string MissingRecords(std::string_view from, std::string_view to) {
  std::unordered_set<std::string_view> lines_of_to;
  ForEachTextLine(to, [&](std::string_view line) { lines_of_to.insert(line); });
  std::unordered_set<std::string_view> found;
  std::string missing;
  ForEachTextLine(from, [&](std::string_view line) {
    if (!IsCarriedOver(line) || lines_of_to.count(line) != 0 || found.count(line) != 0) return;
    if (to.find(line) != std::string_view::npos) return;
    found.insert(line);
    missing.append(line);
    missing.append("\r\n");
  });
  return missing;
}

}  // namespace

FileResult MergeScoreFiles(const fs::path& local_file, const fs::path& other_folder,
                           const std::function<void()>& turn_sync_off,
                           const ScoreFileReader& read) {
  std::error_code ignored;
  fs::create_directories(other_folder, ignored);
  fs::path other_file = other_folder / kScoreFileName;
  auto read_file = [&read](const fs::path& file) {
    return read ? read(file) : ReadWholeFile(file, kMaxScoreFileBytes);
  };
  auto copy = [&read_file](const fs::path& from, const fs::path& to) -> FileResult {
    FileValue<std::string> bytes = read_file(from);
    if (!bytes) return bytes.result();
    return WriteCopy(from, *bytes, to);
  };

  std::optional<fs::file_time_type> local_time = ModificationTime(local_file);
  std::optional<fs::file_time_type> other_time = ModificationTime(other_file);
  if (local_time == other_time) return {};
  if (!local_time) return copy(other_file, local_file);
  if (!other_time) return copy(local_file, other_file);

  FileValue<std::string> local_text = read_file(local_file);
  if (!local_text) {
    if (turn_sync_off) turn_sync_off();
    return local_text.result();
  }
  // The whole other copy is read before anything is written: a copy that cannot be read to its
  // end adds nothing.
  FileValue<std::string> other_text = read_file(other_file);
  if (!other_text) return other_text.result();

  std::string missing_here = MissingRecords(*other_text, *local_text);
  bool missing_there = !MissingRecords(*local_text, *other_text).empty();
  if (!missing_here.empty()) {
    char last = local_text->empty() ? '\n' : local_text->back();
    if (last != '\r' && last != '\n') missing_here.insert(0, "\r\n");
    if (FileResult appended = AppendToFile(local_file, missing_here); !appended) return appended;
  }
  if (*other_time < *local_time || missing_there) return copy(local_file, other_file);
  return {};
}

}  // namespace mx
