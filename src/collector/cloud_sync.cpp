#include "collector/cloud_sync.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>
#include <vector>

#include "collector/moratally_settings.h"
#include "common/date_text.h"
#include "common/file_copy.h"
#include "common/file_io.h"
#include "common/text.h"
#include "online/conflicted_copies.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

constexpr char kSyncRecordSection[] = "Synced";

// "#.##": integer part without leading zeros, up to two decimals, rounded, no trailing zeros.
std::string FormatHashDotHash(double value) {
  auto hundredths = static_cast<std::uintmax_t>(std::llround(value * 100.0));
  std::uintmax_t whole = hundredths / 100;
  std::uintmax_t fraction = hundredths % 100;
  std::string text = whole == 0 ? "" : std::to_string(whole);
  text += '.';
  if (fraction != 0) {
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

// The modification time and size of a file, as the sync record keeps them.
std::string Stamp(const fs::path& file) {
  std::error_code error;
  auto time = fs::last_write_time(file, error);
  if (error) return {};
  auto size = fs::file_size(file, error);
  if (error) return {};
  return std::to_string(time.time_since_epoch().count()) + " " + std::to_string(size);
}

class SyncRecord {
 public:
  explicit SyncRecord(const fs::path& data_folder) : file_(data_folder / kSyncRecordFileName) {}

  bool ChangedSinceLastSync(const fs::path& file) const {
    std::string stamp = Stamp(file);
    return stamp.empty() || file_.ReadString(kSyncRecordSection, file.string()) != stamp;
  }
  void Remember(const fs::path& file) {
    std::string stamp = Stamp(file);
    if (!stamp.empty()) file_.WriteString(kSyncRecordSection, file.string(), stamp);
  }

 private:
  ProfileFile file_;
};

bool IsSyncedFile(const std::string& name) {
  return name == kMoratallySettingsFileName || ContainsIgnoreCase(name, ".mxo");
}

void TurnSyncOff(CloudSync& sync, ProfileStore& settings) {
  sync.syncing = false;
  SaveSwitch(settings, moratally_keys::kSyncing, false);
}

bool InCloudFolder(const fs::path& file, const CollectionFolders& folders) {
  return SameFolder(file.parent_path(), folders.cloud_folder);
}

}  // namespace

std::string FormatFileSize(std::uintmax_t bytes) {
  constexpr double kKilo = 1024.0;
  auto size = static_cast<double>(bytes);
  if (bytes <= 1024) return FormatHashDotHash(size) + " bytes";
  if (bytes <= 1048576) return FormatHashDotHash(size / kKilo) + " KB";
  if (bytes <= 1073741824) return FormatHashDotHash(size / (kKilo * kKilo)) + " MB";
  return FormatHashDotHash(size / (kKilo * kKilo * kKilo)) + " GB";
}

std::string FileDescription(const fs::path& file, bool in_cloud) {
  std::error_code error;
  std::uintmax_t size = fs::file_size(file, error);
  if (error) size = 0;
  auto time = fs::last_write_time(file, error);
  LocalDateTime local;
  if (!error) local = ToLocalDateTime(std::chrono::file_clock::to_sys(time));
  return std::string(in_cloud ? "Cloud" : "Local") + ": " + FormatFileSize(size) + ", " +
         FormatLongDateTime(local);
}

std::string ReplaceOlderQuestion(std::string_view file_name, std::string_view source_description,
                                 std::string_view destination_description) {
  return "Replace older version of " + std::string(file_name) + "?" + "\n\r\n\r" +
         std::string(source_description) + "\n\r" + "  >>  will overwrite  >>\n\r" +
         std::string(destination_description) + "\n\r\n\r" +
         "NO will cancel Cloud Sync (but you can still\n\r" +
         "access both files from the score-collection\n\r" + "drop-down file list).";
}

void SyncCollections(const fs::path& from, const fs::path& to, const CollectionFolders& folders,
                     CloudSync& sync, Prompts& prompts, ProfileStore& settings) {
  SyncRecord record(folders.data_folder);
  std::vector<fs::path> files;
  std::error_code error;
  fs::directory_iterator it(from, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::error_code status_error;
    if (it->is_regular_file(status_error) && IsSyncedFile(it->path().filename().string())) {
      files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end());

  for (const fs::path& source : files) {
    if (!sync.syncing) return;
    if (!record.ChangedSinceLastSync(source)) continue;
    fs::path destination = to / source.filename();
    std::error_code status_error;
    bool exists = fs::exists(destination, status_error);
    bool copy = !exists;
    if (exists) {
      std::error_code time_error;
      auto source_time = fs::last_write_time(source, time_error);
      auto destination_time = fs::last_write_time(destination, time_error);
      copy = !time_error && destination_time < source_time;
      if (copy && sync.first_sync && ContainsIgnoreCase(source.filename().string(), ".mxo")) {
        std::string question = ReplaceOlderQuestion(
            source.filename().string(), FileDescription(source, InCloudFolder(source, folders)),
            FileDescription(destination, InCloudFolder(destination, folders)));
        if (!prompts.AskYesNo(question, Prompts::Icon::kQuestion)) {
          TurnSyncOff(sync, settings);
          return;
        }
      }
    }
    // A copy that failed is tried again next time: the source is not marked as synced.
    if (copy && !CopyFileKeepingTime(source, destination)) continue;
    if (copy) record.Remember(destination);
    record.Remember(source);
  }
}

void RunCloudCopying(const CollectionFolders& folders, CloudSync& sync, Prompts& prompts,
                     ProfileStore& settings) {
  if (!sync.syncing) return;
  std::error_code error;
  fs::path cloud = folders.cloud_folder;
  if (!cloud.has_filename()) cloud = cloud.parent_path();
  if (cloud.empty() || !fs::is_directory(cloud.parent_path(), error)) {
    prompts.ShowMessage(kNoCloudFolderMessage);
    TurnSyncOff(sync, settings);
    return;
  }
  fs::create_directory(cloud, error);
  SyncCollections(folders.cloud_folder, folders.data_folder, folders, sync, prompts, settings);
  if (sync.syncing) {
    SyncCollections(folders.data_folder, folders.cloud_folder, folders, sync, prompts, settings);
  }
  sync.first_sync = false;
  for (const fs::path& copy : ConflictedCollections(folders.cloud_folder)) {
    std::string name = copy.filename().string();
    if (std::find(sync.reported_conflicts.begin(), sync.reported_conflicts.end(), name) !=
        sync.reported_conflicts.end()) {
      continue;
    }
    sync.reported_conflicts.push_back(name);
    prompts.ShowMessage(ConflictedCollectionMessage(name));
  }
}

}  // namespace mx
