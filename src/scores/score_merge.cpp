#include "scores/score_merge.h"

#include <functional>
#include <optional>
#include <string>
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

bool AppendMissingRecords(const fs::path& local_file, std::string_view local_text,
                          std::string_view other_text) {
  std::string missing = MissingScoreRecords(local_text, other_text);
  if (missing.empty()) return true;
  char last = local_text.empty() ? '\n' : local_text.back();
  if (last != '\r' && last != '\n') missing.insert(0, "\r\n");
  return AppendToFile(local_file, missing).ok();
}

bool MergeScoreFiles(const fs::path& local_file, const fs::path& other_folder,
                     const std::function<void()>& turn_sync_off) {
  std::error_code ignored;
  fs::create_directories(other_folder, ignored);
  fs::path other_file = other_folder / kScoreFileName;

  std::optional<fs::file_time_type> local_time = ModificationTime(local_file);
  std::optional<fs::file_time_type> other_time = ModificationTime(other_file);
  if (local_time == other_time) return true;
  if (!local_time) return CopyFileKeepingTime(other_file, local_file);
  if (!other_time) return CopyFileKeepingTime(local_file, other_file);

  FileValue<std::string> local_text = ReadWholeFile(local_file, kMaxScoreFileBytes);
  if (!local_text) {
    if (turn_sync_off) turn_sync_off();
    return false;
  }
  FileValue<std::string> other_text = ReadWholeFile(other_file, kMaxScoreFileBytes);
  if (!other_text) return false;

  bool ok = AppendMissingRecords(local_file, *local_text, *other_text);
  if (*other_time < *local_time) ok = CopyFileKeepingTime(local_file, other_file) && ok;
  return ok;
}

}  // namespace mx
