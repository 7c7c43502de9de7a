#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "collector/collection_path.h"
#include "collector/prompts.h"
#include "common/profile_file.h"

// Copying the score collections and the settings file between the data folder and the cloud
// folder, newer over older.
namespace mx {

inline constexpr char kNoCloudFolderMessage[] =
    "Sorry, but for cloud sync to work you need to first set up a special Dropbox folder on your "
    "desktop. So I'm turning cloud sync off.";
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
// folder. When the cloud folder's parent ("Dropbox") is missing, says so and turns sync off;
// otherwise creates the cloud folder when missing. Does nothing while sync is off.
void RunCloudCopying(const CollectionFolders& folders, CloudSync& sync, Prompts& prompts,
                     ProfileStore& settings);

}  // namespace mx
