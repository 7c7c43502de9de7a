#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The recent-files list: the last 18 files opened by dropping them on the window (or from the
// list itself), kept in the settings file under "File1" (the most recent) to "File18". An entry
// that begins with "* " is pinned: it is never pushed off the end.
namespace mx {

inline constexpr std::size_t kRecentFileCount = 18;
inline constexpr std::string_view kPinMark = "* ";

using RecentEntries = std::array<std::string, kRecentFileCount>;

// The file an entry names (the entry without its pin mark).
std::string_view RecentEntryFile(std::string_view entry);

// Enters a path (Windows-1252 text) at the top of the list: a pinned entry of the same file keeps
// its pin, entries whose files are gone are emptied and the empty ones moved to the end, the
// same file moves up instead of appearing twice (compared without regard to case), and when the
// list is full the last entry that is not pinned drops off (the last of all when every entry is
// pinned).
RecentEntries RememberFile(RecentEntries entries, std::string_view path,
                           const std::function<bool(std::string_view file)>& exists);

// The same on the settings file in the data folder: the 18 keys are read and written back in
// one rewrite. Failures to write are ignored.
void RememberFile(const std::filesystem::path& settings_file, std::string_view path);

// The entries as stored (missing keys are empty).
RecentEntries ReadRecentFiles(const std::filesystem::path& settings_file);

// The list as a menu shows it: the non-empty entries, most recent first.
struct RecentFile {
  std::string file;  // Windows-1252 path
  bool pinned = false;
};
std::vector<RecentFile> RecentFileList(const RecentEntries& entries);

}  // namespace mx
