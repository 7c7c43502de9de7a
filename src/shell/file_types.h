#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The desktop's knowledge of the programs' file types: desktop entries, the MIME types of score
// files (.mx), exercise sets (.mc2) and collections (.mxo), and their icons, written for the user
// at every normal start. Each file is named by its path below a data folder ("share"), as the
// packages install them system-wide.
namespace mx {

enum class DesktopProgram { kTutor, kScoreProcessor };

// "moralix" or "moratally": the program file's name and its desktop entry's.
std::string_view DesktopName(DesktopProgram program);

// One file of the desktop integration.
struct DesktopFile {
  std::string relative_path;  // below a data folder, "/" separated: "applications/moralix.desktop"
  std::string content;
};

// Whether a program writes this file: its desktop entry, its icon and the icons of its file
// types, and the MIME types (one file for both programs).
bool BelongsTo(DesktopProgram program, std::string_view relative_path);

// The desktop entry of a program copy outside the system's folders: Exec names the program file
// by its full path (quoted where the desktop entry rules ask for it) and TryExec names it too,
// so the entry goes away with the copy. nullopt when the path cannot be written in an entry.
std::optional<std::string> DesktopEntryFor(std::string_view entry,
                                           const std::filesystem::path& program_path);

// The program a desktop entry starts: TryExec, or else Exec's first word, unquoted; empty when
// the entry names none.
std::string EntryProgram(std::string_view entry);

// The program folders from which nothing is registered: a temporary folder (a download run
// straight from the browser) and a build tree (a developer's build must not take over the
// user's file types).
bool RegistersFileTypes(const std::filesystem::path& program_folder,
                        const std::vector<std::filesystem::path>& temporary_folders);

// The system's temporary folders: TMPDIR, /tmp, /var/tmp, /dev/shm.
std::vector<std::filesystem::path> TemporaryFolders();

struct FileTypeFolders {
  std::filesystem::path user;                 // $XDG_DATA_HOME, or ~/.local/share
  std::vector<std::filesystem::path> system;  // $XDG_DATA_DIRS, or /usr/local/share:/usr/share
};

// The folders from XDG_DATA_HOME, HOME and XDG_DATA_DIRS (nullopt where unset or empty).
FileTypeFolders FileTypeFoldersFrom(const std::optional<std::string>& xdg_data_home,
                                    const std::optional<std::string>& home,
                                    const std::optional<std::string>& xdg_data_dirs);
FileTypeFolders FileTypeFoldersFromEnvironment();

// What a start writes into and removes from the user's data folder.
struct FileTypeRegistration {
  std::vector<DesktopFile> writes;
  std::vector<std::string> removals;  // relative paths
  bool mime_changed = false;          // the MIME database needs updating
  bool entries_changed = false;       // the desktop database needs updating
  bool empty() const { return writes.empty() && removals.empty(); }
};

// Plans the user's files for a program at program_path, from the integration's files.
// - A program installed with its files (an entry of its own in the "share" folder beside its
//   "bin" folder) only repairs: it writes what is neither in a system folder nor in the user's
//   folder, and removes the user's entry for it when that entry names a program that is gone.
// - Any other copy (a portable folder) makes the user's files its own: every file that differs
//   is written, the desktop entry naming this copy, so double-clicks follow the copy that ran
//   last.
FileTypeRegistration PlanFileTypeRegistration(DesktopProgram program,
                                              const std::filesystem::path& program_path,
                                              const std::vector<DesktopFile>& files,
                                              const FileTypeFolders& folders);

// Carries out a plan below the user's folder (folders are created, each file is replaced
// atomically). False when something could not be written or removed; the rest is still done.
bool ApplyFileTypeRegistration(const FileTypeRegistration& registration,
                               const std::filesystem::path& user_folder);

}  // namespace mx
