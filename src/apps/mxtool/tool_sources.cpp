#include "tool_sources.h"

#include "command.h"
#include "content/bonus_library.h"
#include "content/builtin_resources.h"

namespace mx::tool {

SetSources ToolSetSources(const std::filesystem::path& data_folder) {
  return MakeSetSources(&BuiltinResources(),
                        BonusLibraryFolders(std::filesystem::path(ProgramFolder()), data_folder));
}

}  // namespace mx::tool
