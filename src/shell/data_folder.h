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

}  // namespace mx
