#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/data_folder.h"
#include "common/profile_file.h"

// The score processor's settings file ("Moratally.ini" in the data folder, section
// "Moratally") and its data folder.
namespace mx {

inline constexpr char kMoratallySettingsFileName[] = "Moratally.ini";
inline constexpr char kMoratallySection[] = "Moratally";
inline constexpr char kTempIniFileName[] = "Temp.ini";

// The keys of the "Moratally" section.
namespace moratally_keys {
inline constexpr char kSyncing[] = "Syncing";
inline constexpr char kVersion[] = "Version";
inline constexpr char kProgram[] = "Program";
inline constexpr char kDataPath[] = "DataPath";
inline constexpr char kParms[] = "Parms";
inline constexpr char kStudentDisk[] = "Student disk";
inline constexpr char kDelSetup[] = "DelSetup";
inline constexpr char kDataFile[] = "MX Data File";
inline constexpr char kBalloons[] = "Balloons";
inline constexpr char kBigsize[] = "Bigsize";
inline constexpr char kPortrait[] = "Portrait";
inline constexpr char kDatapath1[] = "Datapath1";
inline constexpr char kDatapath2[] = "Datapath2";
inline constexpr char kAll[] = "All";
inline constexpr char kDarkPalette[] = "DarkPalette";  // "1": the charts in the dark palette
}  // namespace moratally_keys

struct MoratallySettings {
  bool syncing = false;
  std::string student_disk = "E:\\MX";  // the student-score location box
  bool delete_setup = true;
  std::string data_file = "Data.mxo";  // the collection box
  bool balloons = true;
  bool big_window = false;
  bool portrait = false;
  std::string datapath1;
  std::string datapath2;
  bool all = true;  // false: an exercise selection was active at exit
  bool dark_palette = false;
};

// Whether cloud copying runs at start: "Syncing" is "1", or this is the first run ("Version"
// missing).
bool SyncAtStartup(const ProfileStore& settings);

// The keys written at every start: "Version", "Program", "DataPath", "Parms".
void WriteStartupKeys(ProfileStore& settings, const std::filesystem::path& program,
                      const std::filesystem::path& data_folder, std::string_view parameters);

// The settings with their defaults; sync is off when the cloud folder's parent is missing.
MoratallySettings LoadMoratallySettings(const ProfileStore& settings, bool cloud_parent_exists);

// Deletes the setup program left in the data folder by an update, when "DelSetup" is on.
void DeleteLeftoverSetup(const std::filesystem::path& data_folder,
                         const MoratallySettings& settings);

// What is saved at exit: the two boxes (the collection box in its "[cloud] " form, see
// CollectionBoxText) and whether no exercise selection is active.
void SaveExitSettings(ProfileStore& settings, std::string_view location_box,
                      std::string_view collection_box_text, bool all);

// A switch saved as "1" or "0" (balloons, big window, portrait, syncing, dark palette).
void SaveSwitch(ProfileStore& settings, std::string_view key, bool on);

struct MoratallyFolderInputs {
  std::filesystem::path program_folder;
  bool program_on_removable_volume = false;  // the program runs from a flash drive
  DataFolderInputs user;                     // MORALIX_DATA, XDG_DATA_HOME, HOME
};

// The data folder: MORALIX_DATA when set; "MX" beside the program when the program runs from a
// flash drive; otherwise the user's data folder that the tutor uses too. Ends with a separator.
std::filesystem::path MoratallyDataFolder(const MoratallyFolderInputs& inputs);

}  // namespace mx
