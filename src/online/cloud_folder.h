#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Where the cloud folder is: the folder a sync client (Dropbox, Nextcloud, Syncthing ...) keeps
// in step between computers. The tutor, the score processor and mxtool all find it here.
namespace mx {

struct CloudFolderPlaces {
  std::filesystem::path desktop;        // the user's desktop folder
  std::filesystem::path home;           // the home folder
  std::filesystem::path config_folder;  // this computer's configuration folder of the programs
};

// Said when cloud sync is wanted and there is no cloud folder.
inline constexpr char kNoCloudFolderMessage[] =
    "Sorry, but for cloud sync to work you need to first set up a special Dropbox folder on your "
    "desktop. So I'm turning cloud sync off.";

// The subfolder of the cloud folder that holds the programs' files.
inline constexpr char kCloudDataFolderName[] = "MX";
// The file in the configuration folder that remembers the folder the user picked.
inline constexpr char kPickedCloudFolderFile[] = "cloud-folder";

// The first existing folder of: "Dropbox" on the desktop, "Dropbox" in the home folder, and the
// folder picked on this computer. nullopt when none exists.
std::optional<std::filesystem::path> FindCloudFolder(const CloudFolderPlaces& places);

// The cloud data folder: cloud folder + "MX".
std::filesystem::path CloudDataFolder(const std::filesystem::path& cloud_folder);
// The cloud data folder of the cloud folder found in the places; empty when there is none.
std::filesystem::path FindCloudDataFolder(const CloudFolderPlaces& places);

// The folder picked on this computer, as remembered (it may no longer exist).
std::optional<std::filesystem::path> PickedCloudFolder(const std::filesystem::path& config_folder);
// Remembers the picked folder (an empty path forgets it). False when it could not be saved.
bool RememberPickedCloudFolder(const std::filesystem::path& config_folder,
                               const std::filesystem::path& folder);

// The places of this process: HOME, the desktop named in the user's XDG user-dirs file (or
// HOME/Desktop), and XDG_CONFIG_HOME (or HOME/.config) + "Moralix".
CloudFolderPlaces CloudFolderPlacesFromEnvironment();

// XDG_DESKTOP_DIR of a user-dirs.dirs text ("$HOME/..." or an absolute path); nullopt when the
// text names none.
std::optional<std::filesystem::path> DesktopFromUserDirs(const std::string& text,
                                                         const std::filesystem::path& home);

}  // namespace mx
