#include "tool_sources.h"

#include "command.h"
#include "common/file_io.h"
#include "content/builtin_resources.h"

namespace mx::tool {

SetSources ToolSetSources(const std::filesystem::path& data_folder) {
  SetSources sources;
  sources.builtin = &BuiltinResources();
  sources.open_bonus = [data_folder]() -> std::optional<ResourceLibrary> {
    for (const std::filesystem::path& folder :
         {std::filesystem::path(ProgramFolder()), data_folder}) {
      if (std::optional<std::string> bytes = ReadWholeFile(folder / "Bonus.mxx")) {
        return ResourceLibrary::Parse(std::move(*bytes));
      }
    }
    return std::nullopt;
  };
  return sources;
}

}  // namespace mx::tool
