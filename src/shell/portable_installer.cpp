/*
 * Looks for the portable installer file beside the program, then in the data folder, and returns
 * the first regular file found.
 */
#include "shell/portable_installer.h"

namespace mx {

std::optional<std::filesystem::path> FindPortableInstaller(
    const std::filesystem::path& program_folder, const std::filesystem::path& data_folder) {
  for (const std::filesystem::path& folder : {program_folder, data_folder}) {
    std::filesystem::path file = folder / std::string(kPortableInstallerName);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

}  // namespace mx
