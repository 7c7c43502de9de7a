#include "content/bonus_library.h"

#include "common/file_io.h"

namespace mx {

namespace {

// A library holds a few dozen sets of at most 65,002 bytes each.
constexpr std::uintmax_t kMaxBonusLibraryBytes = 64ull * 1024 * 1024;

}  // namespace

std::optional<ResourceLibrary> OpenBonusLibrary(const std::vector<std::filesystem::path>& folders) {
  for (const std::filesystem::path& folder : folders) {
    FileValue<std::string> bytes =
        ReadWholeFile(folder / std::string(kBonusLibraryFileName), kMaxBonusLibraryBytes);
    if (!bytes) continue;
    if (std::optional<ResourceLibrary> library = ResourceLibrary::Parse(std::move(*bytes))) {
      return library;
    }
  }
  return std::nullopt;
}

std::vector<std::filesystem::path> BonusLibraryFolders(const std::filesystem::path& program_folder,
                                                       const std::filesystem::path& data_folder) {
  std::filesystem::path folder = program_folder;
  if (!folder.has_filename()) folder = folder.parent_path();  // a trailing separator
  return {program_folder, folder.parent_path() / "share" / "moralix", data_folder};
}

SetSources MakeSetSources(const ResourceIndex* builtin,
                          std::vector<std::filesystem::path> bonus_folders) {
  SetSources sources;
  sources.builtin = builtin;
  sources.open_bonus = [folders = std::move(bonus_folders)] { return OpenBonusLibrary(folders); };
  return sources;
}

}  // namespace mx
