#include "shell/cloud_sync_now.h"

#include <optional>
#include <system_error>

#include "common/file_io.h"
#include "online/cloud_folder.h"
#include "online/conflicted_copies.h"
#include "scores/score_merge.h"
#include "scores/score_recorder.h"
#include "shell/tutor_settings.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

// The score file's text; a missing file reads as empty.
std::optional<std::string> ScoreText(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error)) return std::string();
  FileValue<std::string> text = ReadWholeFile(file, kMaxScoreFileBytes);
  if (!text) return std::nullopt;
  return std::move(*text);
}

bool HoldsAll(const fs::path& file, const std::string& records) {
  std::optional<std::string> text = ScoreText(file);
  return text && MissingScoreRecords(*text, records).empty();
}

}  // namespace

TutorSyncResult SyncTutorFiles(const fs::path& settings_file, const fs::path& score_file,
                               const fs::path& cloud_folder) {
  TutorSyncResult result;
  if (!SyncSettingsFile(settings_file, cloud_folder)) result.failed = true;

  fs::path cloud_data = CloudDataFolder(cloud_folder);
  std::vector<fs::path> copies = ConflictedCopiesOf(cloud_data, kScoreFileName);
  std::vector<std::pair<fs::path, std::string>> read_copies;
  for (const fs::path& copy : copies) {
    FileValue<std::string> read = ReadWholeFile(copy, kMaxScoreFileBytes);
    std::optional<std::string> copy_text;
    if (read) copy_text = std::move(*read);
    std::optional<std::string> local_text = ScoreText(score_file);
    if (!local_text) {
      result.local_unreadable = true;
      return result;
    }
    if (!copy_text || !AppendMissingRecords(score_file, *local_text, *copy_text)) {
      result.failed = true;
      result.kept_copies.push_back(copy);
      continue;
    }
    read_copies.emplace_back(copy, std::move(*copy_text));
  }

  bool unreadable = false;
  if (!MergeScoreFiles(score_file, cloud_data, [&] { unreadable = true; })) result.failed = true;
  if (unreadable) {
    result.local_unreadable = true;
    return result;
  }

  // When the cloud's copy was the newer one, the merge above only brought its records here;
  // a second merge carries the score file's records (those of the conflicted copies too) back.
  fs::path cloud_score = cloud_data / kScoreFileName;
  bool cloud_lacks = false;
  for (const auto& entry : read_copies)
    cloud_lacks = cloud_lacks || !HoldsAll(cloud_score, entry.second);
  if (cloud_lacks && !MergeScoreFiles(score_file, cloud_data, nullptr)) result.failed = true;

  for (const auto& [copy, text] : read_copies) {
    std::error_code error;
    if (HoldsAll(score_file, text) && HoldsAll(cloud_score, text) && fs::remove(copy, error)) {
      ++result.merged_copies;
    } else {
      result.failed = result.failed || error.operator bool();
      result.kept_copies.push_back(copy);
    }
  }
  return result;
}

}  // namespace mx
