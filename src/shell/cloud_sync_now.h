#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The tutor's "Sync now": its settings file and score file with the cloud data folder.
namespace mx {

struct TutorSyncResult {
  bool local_unreadable = false;  // the score file could not be read: sync goes off
  bool failed = false;            // a copy, an append or a removal failed
  int merged_copies = 0;          // conflicted copies merged and removed
  std::vector<std::filesystem::path> kept_copies;  // conflicted copies not yet in both files
};

// With the cloud folder (which must exist): copies the newer of MX.ini and the cloud's MX.ini
// over the older; merges every conflicted copy of Score.mx in the cloud data folder into the
// score file; merges the score file with the cloud's Score.mx (records are only added); then
// removes each conflicted copy whose records are now in both score files.
TutorSyncResult SyncTutorFiles(const std::filesystem::path& settings_file,
                               const std::filesystem::path& score_file,
                               const std::filesystem::path& cloud_folder);

}  // namespace mx
