#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "content/resources.h"
#include "content/set_loader.h"

// The bonus library "Bonus.mxx": more sets and picker strings in a file beside the program or
// in the data folder.
namespace mx {

inline constexpr std::string_view kBonusLibraryFileName = "Bonus.mxx";

// The first well-formed Bonus.mxx found in the folders, in order; nullopt when there is none.
std::optional<ResourceLibrary> OpenBonusLibrary(const std::vector<std::filesystem::path>& folders);

// The folders where a program looks for the bonus library, in order: its own folder (the build,
// a portable copy), the data folder of its installation ("../share/moralix" beside "bin") and
// the data folder.
std::vector<std::filesystem::path> BonusLibraryFolders(const std::filesystem::path& program_folder,
                                                       const std::filesystem::path& data_folder);

// Where the programs find sets: the given built-in resources, the bonus library in the folders
// (opened anew for every load), and files.
SetSources MakeSetSources(const ResourceIndex* builtin,
                          std::vector<std::filesystem::path> bonus_folders);

}  // namespace mx
