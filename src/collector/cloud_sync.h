#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "collector/collection_path.h"
#include "collector/prompts.h"
#include "common/profile_file.h"
#include "online/cloud_folder.h"

// Copying the score collections and the settings file between the data folder and the cloud
// folder, newer over older.
namespace mx {

// Kept in the data folder: the modification time and size of every file as the last copying
// saw it, so that a file unchanged since then is left alone (as the archive attribute does on
// other systems).
inline constexpr char kSyncRecordFileName[] = "Cloud sync record.ini";

// The cloud-sync state of the running program.
struct CloudSync {
  bool syncing = false;
  // Ask before overwriting an older collection: set at start and whenever sync is switched on,
  // cleared after a copying has run.
  bool first_sync = true;
  // The conflicted copies of collections already reported in this run.
  std::vector<std::string> reported_conflicts = {};
};

// "#.## bytes" up to 1024 bytes, "#.## KB" up to 1 MB, "#.## MB" up to 1 GB, "#.## GB" above,
// where "#.##" shows the integer part without leading zeros and up to two rounded decimals
// without trailing zeros ("1.5 KB", "2. KB", ".5 KB").
std::string FormatFileSize(std::uintmax_t bytes);

// "Cloud" or "Local", ": ", the size, ", " and the file's date and time.
std::string FileDescription(const std::filesystem::path& file, bool in_cloud);

// The question asked before an older collection is overwritten.
std::string ReplaceOlderQuestion(std::string_view file_name, std::string_view source_description,
                                 std::string_view destination_description);

// Copies from one folder to the other, while sync stays on: "Moratally.ini" and every file whose
// name holds ".mxo" (any case) that changed since the last copying, when the destination is
// missing or older. During a first sync, overwriting an older collection is asked first; No turns
// sync off ("Syncing" = "0" in settings) and copies nothing more. Copies keep the source's
// modification time and replace the destination atomically.
void SyncCollections(const std::filesystem::path& from, const std::filesystem::path& to,
                     const CollectionFolders& folders, CloudSync& sync, Prompts& prompts,
                     ProfileStore& settings);

// The whole copying: cloud folder to data folder, then (sync still on) data folder to cloud
// folder. When there is no cloud folder (folders.cloud_folder is empty, or its parent, the sync
// folder, is missing), says so and turns sync off; otherwise creates the cloud folder when
// missing. A conflicted copy of a collection that the sync service left in the cloud folder is
// never merged (that would bring back erased students): it is named to the teacher, once a run.
// Does nothing while sync is off.
void RunCloudCopying(const CollectionFolders& folders, CloudSync& sync, Prompts& prompts,
                     ProfileStore& settings);

}  // namespace mx
