#include "collector/moratally_settings.h"

#include <system_error>

#include "common/path_case.h"
#include "common/version.h"
#include "online/update_check.h"

namespace mx {

namespace {

bool ReadSwitch(const ProfileStore& settings, std::string_view key, std::string_view fallback) {
  return settings.ReadString(kMoratallySection, key, fallback) == "1";
}

}  // namespace

bool SyncAtStartup(const ProfileStore& settings) {
  return ReadSwitch(settings, moratally_keys::kSyncing, "0") ||
         settings.ReadString(kMoratallySection, moratally_keys::kVersion, "?") == "?";
}

void WriteStartupKeys(ProfileStore& settings, const std::filesystem::path& program,
                      const std::filesystem::path& data_folder, std::string_view parameters) {
  settings.WriteString(kMoratallySection, moratally_keys::kVersion, kVersionDate);
  settings.WriteString(kMoratallySection, moratally_keys::kProgram, program.string());
  settings.WriteString(kMoratallySection, moratally_keys::kDataPath, data_folder.string());
  settings.WriteString(kMoratallySection, moratally_keys::kParms, parameters);
}

MoratallySettings LoadMoratallySettings(const ProfileStore& settings, bool cloud_parent_exists) {
  MoratallySettings loaded;
  loaded.student_disk =
      settings.ReadString(kMoratallySection, moratally_keys::kStudentDisk, "E:\\MX");
  loaded.delete_setup = ReadSwitch(settings, moratally_keys::kDelSetup, "1");
  loaded.data_file = settings.ReadString(kMoratallySection, moratally_keys::kDataFile, "Data.mxo");
  loaded.balloons = ReadSwitch(settings, moratally_keys::kBalloons, "1");
  loaded.syncing = cloud_parent_exists && ReadSwitch(settings, moratally_keys::kSyncing, "0");
  loaded.big_window = ReadSwitch(settings, moratally_keys::kBigsize, "0");
  loaded.portrait = ReadSwitch(settings, moratally_keys::kPortrait, "0");
  loaded.dark_palette = ReadSwitch(settings, moratally_keys::kDarkPalette, "0");
  loaded.datapath1 = settings.ReadString(kMoratallySection, moratally_keys::kDatapath1);
  loaded.datapath2 = settings.ReadString(kMoratallySection, moratally_keys::kDatapath2);
  loaded.all = settings.ReadString(kMoratallySection, moratally_keys::kAll) != "0";
  return loaded;
}

void DeleteLeftoverSetup(const std::filesystem::path& data_folder,
                         const MoratallySettings& settings) {
  if (!settings.delete_setup) return;
  DeleteLeftoverSetup(data_folder);
}

void SaveExitSettings(ProfileStore& settings, std::string_view location_box,
                      std::string_view collection_box_text, bool all) {
  settings.WriteString(kMoratallySection, moratally_keys::kStudentDisk, location_box);
  settings.WriteString(kMoratallySection, moratally_keys::kDataFile, collection_box_text);
  SaveSwitch(settings, moratally_keys::kAll, all);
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
