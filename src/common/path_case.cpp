#include "common/path_case.h"

#include <string>
#include <system_error>

#include "common/text.h"

namespace mx {

namespace fs = std::filesystem;

std::optional<fs::path> FindEntryIgnoringCase(const fs::path& folder, std::string_view name) {
  std::error_code error;
  fs::path exact = folder / std::string(name);
  if (fs::exists(fs::symlink_status(exact, error))) return exact;
  std::optional<fs::path> best;
  std::string best_name;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (!EqualsIgnoreCase(entry, name)) continue;
    if (!best || entry < best_name) {
      best = it->path();
      best_name = entry;
    }
  }
  return best;
}

fs::path MatchExistingCase(const fs::path& path) {
  std::error_code error;
  if (path.empty() || fs::exists(fs::symlink_status(path, error))) return path;
  fs::path matched = path.root_path();
  bool searching = true;
  for (const fs::path& part : path.relative_path()) {
    std::string name = part.string();
    if (searching && !name.empty() && name != "." && name != "..") {
      fs::path folder = matched.empty() ? fs::path(".") : matched;
      if (std::optional<fs::path> found = FindEntryIgnoringCase(folder, name)) {
        matched /= found->filename();
        continue;
      }
      searching = false;
    }
    matched /= part;
  }
  return matched;
}

}  // namespace mx
