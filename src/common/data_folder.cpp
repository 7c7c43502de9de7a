#include "common/data_folder.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "common/text.h"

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

// The path with "/" separators and a final "/", for prefix tests.
std::string Slashed(const std::filesystem::path& path) {
  std::string text = path.generic_string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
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

bool IsInstalledUnderSystemPrefix(const std::filesystem::path& program_folder) {
  static constexpr std::array<std::string_view, 5> kPrefixes = {"/usr/", "/opt/", "/app/", "/snap/",
                                                                "/nix/store/"};
  std::string folder = Slashed(program_folder);
  for (std::string_view prefix : kPrefixes) {
    if (StartsWith(folder, prefix)) return true;
  }
  // "C:/Program Files/..." and "C:/Program Files (x86)/...".
  return folder.size() > 2 && folder[1] == ':' &&
         StartsWithIgnoreCase(std::string_view(folder).substr(2), "/PROGRAM FILES");
}

DataFolderChoice ChooseDataFolder(const DataFolderInputs& inputs,
                                  const DataFolderContext& context) {
  DataFolderChoice choice;
  choice.portable = context.on_removable_drive || context.network_folder.has_value();
  if (inputs.moralix_data) {
    choice.folder = WithSeparator(*inputs.moralix_data);
  } else if (context.network_folder) {
    choice.folder = WithSeparator(*context.network_folder);
  } else if (!choice.portable && IsInstalledUnderSystemPrefix(context.program_folder) &&
             !ContainsIgnoreCase(Slashed(context.program_folder), "/DROPBOX/")) {
    choice.folder = UserDataFolder(inputs);
  } else {
    choice.folder = WithSeparator(context.program_folder / "MX");
  }
  return choice;
}

}  // namespace mx
