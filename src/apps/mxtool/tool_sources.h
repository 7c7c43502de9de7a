#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "content/set_loader.h"

namespace mx::tool {

// A set file named on the command line. Its path is a native path, which Windows-1252 (the
// text of the engine) may not spell: the engine then gets an alias, the path with each
// character it cannot hold as "?", and reading the alias (or a file beside it, such as the
// next set of a series) reads the native file.
struct NativeSetFile {
  std::string alias;  // Windows-1252
  std::filesystem::path file;
};

// The name to give the engine for a set named on the command line: the argument itself (as
// Windows-1252) when it spells the same path, or an alias for the native path.
struct SetArgument {
  std::string name;
  std::optional<NativeSetFile> native;
};
SetArgument SetNameForEngine(const std::string& argument);

// Where mxtool finds sets: the built-in resources, Bonus.mxx beside the program or in the data
// folder, and files.
SetSources ToolSetSources(const std::filesystem::path& data_folder,
                          std::optional<NativeSetFile> native = std::nullopt);

}  // namespace mx::tool
