#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Where the tutor keeps the student's files (MX.ini, Score.mx, Temp.mid ...).
namespace mx {

struct DataFolderInputs {
  std::optional<std::string> moralix_data;   // the MORALIX_DATA environment variable
  std::optional<std::string> xdg_data_home;  // XDG_DATA_HOME
  std::optional<std::string> home;           // HOME
};

// MORALIX_DATA when set; otherwise the user's data folder ($XDG_DATA_HOME, or
// $HOME/.local/share) + "Moralix/MX". The result ends with a separator.
std::filesystem::path UserDataFolder(const DataFolderInputs& inputs);

// The inputs read from this process's environment.
DataFolderInputs DataFolderInputsFromEnvironment();

// What the choice of the tutor's data folder depends on.
struct DataFolderContext {
  std::filesystem::path program_folder;  // the folder of the running program
  bool on_removable_drive = false;       // the program lies on a removable drive
  // Network mode: the folder on the flash drive the student inserted (volume + "MX/").
  std::optional<std::filesystem::path> network_folder;
};

struct DataFolderChoice {
  std::filesystem::path folder;  // ends with a separator
  bool portable = false;         // on a removable drive, or network mode
};

// The tutor's data folder, in this order: MORALIX_DATA; the network folder; the program folder +
// "MX/" when the program is portable, not installed under a system prefix, or kept in a synced
// (Dropbox) folder; otherwise the user's data folder.
DataFolderChoice ChooseDataFolder(const DataFolderInputs& inputs, const DataFolderContext& context);

// True when the program folder lies under a system-wide installation prefix (/usr, /opt, a
// Flatpak or Snap tree, or Windows' Program Files).
bool IsInstalledUnderSystemPrefix(const std::filesystem::path& program_folder);

}  // namespace mx
