#include "online/cloud_folder.h"

#include <cstdlib>
#include <system_error>

#include "common/file_io.h"
#include "common/text.h"

namespace mx {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

std::optional<fs::path> FindCloudFolder(const CloudFolderPlaces& places) {
  if (!places.desktop.empty() && IsFolder(places.desktop / "Dropbox")) {
    return places.desktop / "Dropbox";
  }
  if (!places.home.empty() && IsFolder(places.home / "Dropbox")) return places.home / "Dropbox";
  std::optional<fs::path> picked = PickedCloudFolder(places.config_folder);
  if (picked && IsFolder(*picked)) return picked;
  return std::nullopt;
}

fs::path CloudDataFolder(const fs::path& cloud_folder) {
  return cloud_folder / kCloudDataFolderName;
}

fs::path FindCloudDataFolder(const CloudFolderPlaces& places) {
  std::optional<fs::path> cloud = FindCloudFolder(places);
  return cloud ? CloudDataFolder(*cloud) : fs::path();
}

std::optional<fs::path> PickedCloudFolder(const fs::path& config_folder) {
  if (config_folder.empty()) return std::nullopt;
  FileValue<std::string> text = ReadWholeFile(config_folder / kPickedCloudFolderFile, 4096);
  if (!text) return std::nullopt;
  std::string_view line = TrimControls(*text);
  std::size_t end = line.find_first_of("\r\n");
  if (end != std::string_view::npos) line = line.substr(0, end);
  fs::path folder(std::u8string(line.begin(), line.end()));
  if (line.empty() || !folder.is_absolute()) return std::nullopt;
  return folder;
}

bool RememberPickedCloudFolder(const fs::path& config_folder, const fs::path& folder) {
  if (config_folder.empty()) return false;
  std::error_code error;
  fs::path file = config_folder / kPickedCloudFolderFile;
  if (folder.empty()) {
    fs::remove(file, error);
    return !error;
  }
  fs::create_directories(config_folder, error);
  std::u8string text = folder.u8string();
  return WriteFileAtomically(file, std::string(text.begin(), text.end()) + "\n").ok();
}

std::optional<fs::path> DesktopFromUserDirs(const std::string& text, const fs::path& home) {
  std::optional<fs::path> found;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view line = TrimSpaces(
        std::string_view(text).substr(start, end == std::string::npos ? text.npos : end - start));
    start = end == std::string::npos ? text.size() + 1 : end + 1;
    if (!StartsWith(line, "XDG_DESKTOP_DIR=")) continue;
    std::string_view value = line.substr(16);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    if (StartsWith(value, "$HOME")) {
      std::string_view rest = value.substr(5);
      while (StartsWith(rest, "/")) rest.remove_prefix(1);
      found = rest.empty() ? home : home / std::string(rest);
    } else if (StartsWith(value, "/")) {
      found = fs::path(std::string(value));
    }
  }
  return found;
}

CloudFolderPlaces CloudFolderPlacesFromEnvironment() {
  CloudFolderPlaces places;
  std::optional<std::string> home = Environment("HOME");
  if (home) places.home = *home;
  std::optional<std::string> config = Environment("XDG_CONFIG_HOME");
  fs::path config_home = config ? fs::path(*config) : (home ? places.home / ".config" : fs::path());
  if (!config_home.empty()) places.config_folder = config_home / "Moralix";
  if (home) {
    places.desktop = places.home / "Desktop";
    if (!config_home.empty()) {
      FileValue<std::string> dirs = ReadWholeFile(config_home / "user-dirs.dirs", 65536);
      if (dirs) {
        std::optional<fs::path> desktop = DesktopFromUserDirs(*dirs, places.home);
        if (desktop) places.desktop = *desktop;
      }
    }
  }
  return places;
}

}  // namespace mx
