#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace mx {

// The portable installer's file name: the installer leaves a copy of itself beside the programs
// it installs, and an update is downloaded into the data folder under this name.
inline constexpr std::string_view kPortableInstallerName = "mxsetup";

// The installer that installs the running program on another computer (the copy dialog puts it
// on a flash drive): the one beside the program, else the one in the data folder; nullopt when
// there is none (the programs of the Debian package have none).
std::optional<std::filesystem::path> FindPortableInstaller(
    const std::filesystem::path& program_folder, const std::filesystem::path& data_folder);

}  // namespace mx
