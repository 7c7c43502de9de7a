#include "shell/data_folder.h"

#include <cstdlib>

namespace mx {

namespace {

std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::filesystem::path WithSeparator(std::filesystem::path path) {
  if (!path.empty() && !path.has_filename()) return path;
  return path / "";
}

}  // namespace

std::filesystem::path UserDataFolder(const DataFolderInputs& inputs) {
  if (inputs.moralix_data) return WithSeparator(*inputs.moralix_data);
  std::filesystem::path base;
  if (inputs.xdg_data_home) {
    base = *inputs.xdg_data_home;
  } else if (inputs.home) {
    base = std::filesystem::path(*inputs.home) / ".local" / "share";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return WithSeparator(base / "Moralix" / "MX");
}

DataFolderInputs DataFolderInputsFromEnvironment() {
  return {Env("MORALIX_DATA"), Env("XDG_DATA_HOME"), Env("HOME")};
}

}  // namespace mx
