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

}  // namespace

std::string MissingScoreRecords(std::string_view local_text, std::string_view other_text) {
  // Whole lines are looked up in a set first; a line not found there is searched for in the
  // whole text, as a record may also stand inside a longer line.
  std::unordered_set<std::string_view> local_lines;
  ForEachTextLine(local_text, [&](std::string_view line) { local_lines.insert(line); });

  std::unordered_set<std::string_view> added;
  std::string missing;
  ForEachTextLine(other_text, [&](std::string_view line) {
    if (!IsCarriedOver(line) || local_lines.count(line) != 0 || added.count(line) != 0) return;
    if (local_text.find(line) != std::string_view::npos) return;
    added.insert(line);
    missing.append(line);
    missing.append("\r\n");
  });
  return missing;
}

FileResult AppendMissingRecords(const fs::path& local_file, std::string_view local_text,
                                std::string_view other_text) {
  std::string missing = MissingScoreRecords(local_text, other_text);
  if (missing.empty()) return {};
  char last = local_text.empty() ? '\n' : local_text.back();
  if (last != '\r' && last != '\n') missing.insert(0, "\r\n");
  return AppendToFile(local_file, missing);
}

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

  bool missing_there = !MissingScoreRecords(*other_text, *local_text).empty();
  if (FileResult appended = AppendMissingRecords(local_file, *local_text, *other_text); !appended)
    return appended;
  if (*other_time < *local_time || missing_there) return copy(local_file, other_file);
  return {};
}

}  // namespace mx
