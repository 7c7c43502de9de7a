#include "online/conflicted_copies.h"

#include <algorithm>
#include <system_error>

#include "common/text.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

// "STEM (... conflicted copy ...).EXT": Dropbox, Nextcloud and ownCloud.
std::optional<std::string> FromConflictedCopy(std::string_view name) {
  std::size_t marker = FindIgnoreCase(name, "conflicted copy");
  if (marker == std::string_view::npos) return std::nullopt;
  std::size_t open = name.rfind(" (", marker);
  std::size_t close = name.find(')', marker);
  if (open == std::string_view::npos || open == 0 || close == std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(name.substr(0, open)) + std::string(name.substr(close + 1));
}

// "STEM.sync-conflict-DATE-TIME-DEVICE.EXT": Syncthing.
std::optional<std::string> FromSyncConflict(std::string_view name) {
  std::size_t marker = FindIgnoreCase(name, ".sync-conflict-");
  if (marker == std::string_view::npos || marker == 0) return std::nullopt;
  std::size_t dot = name.find('.', marker + 1);
  std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : name.substr(dot);
  return std::string(name.substr(0, marker)) + std::string(extension);
}

std::vector<fs::path> CopiesWhere(const fs::path& folder, auto&& wanted) {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code type_error;
    if (!it->is_regular_file(type_error)) continue;
    std::string name = it->path().filename().string();
    std::optional<std::string> original = ConflictedCopyOriginal(name);
    if (original && wanted(*original)) found.push_back(it->path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

std::optional<std::string> ConflictedCopyOriginal(std::string_view name) {
  std::optional<std::string> original = FromConflictedCopy(name);
  if (!original) original = FromSyncConflict(name);
  if (!original || original->empty() || *original == name) return std::nullopt;
  return original;
}

std::vector<fs::path> ConflictedCopiesOf(const fs::path& folder, std::string_view original) {
  return CopiesWhere(folder,
                     [&](const std::string& name) { return EqualsIgnoreCase(name, original); });
}

std::vector<fs::path> ConflictedCollections(const fs::path& folder) {
  return CopiesWhere(folder,
                     [](const std::string& name) { return EndsWithIgnoreCase(name, ".mxo"); });
}

std::string ConflictedCollectionMessage(std::string_view file_name) {
  return "Your sync service kept two versions of a score collection that two computers changed "
         "at the same time. The second one is \"" +
         std::string(file_name) +
         "\" in the cloud folder. Open it from the score-collection list to see what it holds; "
         "Moratally leaves it as it is.";
}

}  // namespace mx
