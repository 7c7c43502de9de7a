#include "content/bonus_library.h"

#include "common/file_io.h"

namespace mx {

std::optional<ResourceLibrary> OpenBonusLibrary(const std::vector<std::filesystem::path>& folders) {
  for (const std::filesystem::path& folder : folders) {
    std::optional<std::string> bytes = ReadWholeFile(folder / std::string(kBonusLibraryFileName));
    if (!bytes) continue;
    if (std::optional<ResourceLibrary> library = ResourceLibrary::Parse(std::move(*bytes))) {
      return library;
    }
  }
  return std::nullopt;
}

SetSources MakeSetSources(const ResourceIndex* builtin,
                          std::vector<std::filesystem::path> bonus_folders) {
  SetSources sources;
  sources.builtin = builtin;
  sources.open_bonus = [folders = std::move(bonus_folders)] { return OpenBonusLibrary(folders); };
  return sources;
}

}  // namespace mx
