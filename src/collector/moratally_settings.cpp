#include "collector/moratally_settings.h"

#include <system_error>

#include "common/path_case.h"

namespace mx {

namespace {

bool ReadSwitch(const ProfileStore& settings, std::string_view key, std::string_view fallback) {
  return settings.ReadString(kMoratallySection, key, fallback) == "1";
}

}  // namespace

bool SyncAtStartup(const ProfileStore& settings) {
  return ReadSwitch(settings, kSyncingKey, "0") ||
         settings.ReadString(kMoratallySection, kSettingsVersionKey, "?") == "?";
}

void WriteStartupKeys(ProfileStore& settings, const std::filesystem::path& program,
                      const std::filesystem::path& data_folder, std::string_view parameters) {
  settings.WriteString(kMoratallySection, kSettingsVersionKey, kMoratallyVersionDate);
  settings.WriteString(kMoratallySection, kProgramKey, program.string());
  settings.WriteString(kMoratallySection, kDataPathKey, data_folder.string());
  settings.WriteString(kMoratallySection, kParmsKey, parameters);
}

MoratallySettings LoadMoratallySettings(const ProfileStore& settings, bool cloud_parent_exists) {
  MoratallySettings loaded;
  loaded.student_disk = settings.ReadString(kMoratallySection, kStudentDiskKey, "E:\\MX");
  loaded.delete_setup = ReadSwitch(settings, kDelSetupKey, "1");
  loaded.data_file = settings.ReadString(kMoratallySection, kDataFileKey, "Data.mxo");
  loaded.balloons = ReadSwitch(settings, kBalloonsKey, "1");
  loaded.syncing = cloud_parent_exists && ReadSwitch(settings, kSyncingKey, "0");
  loaded.big_window = ReadSwitch(settings, kBigsizeKey, "0");
  loaded.portrait = ReadSwitch(settings, kPortraitKey, "0");
  loaded.datapath1 = settings.ReadString(kMoratallySection, kDatapath1Key);
  loaded.datapath2 = settings.ReadString(kMoratallySection, kDatapath2Key);
  loaded.all = settings.ReadString(kMoratallySection, kAllKey) != "0";
  return loaded;
}

void DeleteLeftoverSetup(const std::filesystem::path& data_folder,
                         const MoratallySettings& settings) {
  if (!settings.delete_setup) return;
  std::error_code ignored;
  std::filesystem::remove(MatchExistingCase(data_folder / kLeftoverSetupFileName), ignored);
}

void SaveExitSettings(ProfileStore& settings, std::string_view location_box,
                      std::string_view collection_box_text, bool all) {
  settings.WriteString(kMoratallySection, kStudentDiskKey, location_box);
  settings.WriteString(kMoratallySection, kDataFileKey, collection_box_text);
  SaveSwitch(settings, kAllKey, all);
}

void SaveSwitch(ProfileStore& settings, std::string_view key, bool on) {
  settings.WriteString(kMoratallySection, key, on ? "1" : "0");
}

std::filesystem::path MoratallyDataFolder(const MoratallyFolderInputs& inputs) {
  if (!inputs.user.moralix_data && inputs.program_on_removable_volume) {
    return inputs.program_folder / "MX" / "";
  }
  return UserDataFolder(inputs.user);
}

}  // namespace mx
