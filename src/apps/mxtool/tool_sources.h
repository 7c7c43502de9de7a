#pragma once

#include <filesystem>

#include "content/set_loader.h"

namespace mx::tool {

// Where mxtool finds sets: the built-in resources, Bonus.mxx beside the program or in the data
// folder, and files.
SetSources ToolSetSources(const std::filesystem::path& data_folder);

}  // namespace mx::tool
