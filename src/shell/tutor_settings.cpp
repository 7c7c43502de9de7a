/*
 * Loads the tutor's options from the settings store key by key, each with its default and a range
 * correction, and writes the keys recorded at every start. Yes/no keys go through ReadFlag.
 * Numeric keys stored as text go through LeadingInteger before they are corrected.
 * SyncSettingsFile compares the modification times of the local settings file and its cloud copy,
 * and copies the newer file over the older one.
 */
#include "shell/tutor_settings.h"

#include <system_error>

#include "common/file_copy.h"
#include "common/version.h"
#include "preferences/colours.h"
#include "preferences/font_size.h"
#include "preferences/toolbar.h"

namespace mx {

namespace {

// Any nonzero stored number counts as on. The default is passed in as 1 or 0.
bool ReadFlag(const Settings& settings, std::string_view key, bool default_value) {
  return settings.ReadSettingInt(key, default_value ? 1 : 0) != 0;
}

// A text turned into a number the way the C library's atoi does: optional blanks and sign, then
// the leading digits; 0 when there are none.
int LeadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  // A sign counts only directly after the blanks, so "+7" gives 7 and "- 7" gives 0.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  // Digits stop being taken once the value reaches 100000000, so "1234567890123" reads as
  // 123456789 and the result stays below 10^9.
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000000) {
    value = value * 10 + (text[i++] - '0');
  }
  return static_cast<int>(negative ? -value : value);
}

// When a file's time cannot be read, for example because the file is missing, it gets the smallest
// possible time. Any file that exists then counts as newer.
std::filesystem::file_time_type TimeOf(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::file_time_type time = std::filesystem::last_write_time(path, error);
  return error ? std::filesystem::file_time_type::min() : time;
}

}  // namespace

// Any value outside 1..3 becomes 2, so 0 and 4 both give 2.
int CorrectAutoCheck(int value) {
  return value >= 1 && value <= 3 ? value : 2;
}
// Any value outside 0..9 becomes 9, not the load default 2. For example, -1 and 12 both give 9.
int CorrectCheckCount(int value) {
  return value >= 0 && value <= 9 ? value : 9;
}

TutorSettings LoadTutorSettings(const Settings& settings) {
  TutorSettings loaded;
  loaded.identity = LoadIdentity(settings.ReadSetting(key::kFirstName, ""),
                                 settings.ReadSetting(key::kLastName, ""));
  loaded.main_font = settings.ReadSetting(key::kMainFont, kMainFontDefault);
  loaded.auto_size = ReadFlag(settings, key::kAutoSize, true);
  loaded.finish_music = ReadFlag(settings, key::kMusic1, false);
  loaded.start_music = ReadFlag(settings, key::kMusic2, false);
  loaded.error_sounds = ReadFlag(settings, key::kNoisy, false);
  loaded.balloons = ReadFlag(settings, key::kBalloons, true);
  loaded.fancy_quotes = ReadFlag(settings, key::kQuotes, true);
  // Unlike ReadFlag, this compares text exactly, so "01" or " 1" leaves syncing off.
  loaded.syncing = settings.ReadSetting(key::kSyncing, "0") == "1";
  // Text such as "3 days" reads as 3. Text without digits reads as 0 and is corrected to 2.
  loaded.auto_check = CorrectAutoCheck(LeadingInteger(settings.ReadSetting(key::kAutoCheck, "2")));
  // Text without digits reads as 0, which is in range, so it stays 0 rather than the default 2.
  loaded.check_count =
      CorrectCheckCount(LeadingInteger(settings.ReadSetting(key::kCheckCount, "2")));
  loaded.del_setup = ReadFlag(settings, key::kDelSetup, true);
  loaded.toolbar = settings.ReadSetting(key::kToolBar, kDefaultToolbar);
  loaded.colour_scheme = CorrectScheme(settings.ReadSettingInt(key::kColor, 1));
  loaded.saturation = CorrectSaturation(settings.ReadSettingInt(key::kSaturation, 1));
  loaded.leave_exercise = ParseLeavePreference(settings.ReadSetting(key::kLeaveExercise, "Ask"));
  return loaded;
}

int ReadFontHeight(const Settings& settings, int automatic_height) {
  return LimitFontHeight(settings.ReadSettingInt(key::kFontSize, automatic_height),
                         automatic_height);
}

void WriteStartRecord(Settings& settings, std::string_view program_path,
                      std::string_view data_folder, std::string_view parameters) {
  settings.WriteSettings({{key::kVersion, kVersionDate},
                          {key::kProgram, program_path},
                          {key::kDataPath, data_folder},
                          {key::kParms, parameters}});
}

// "?" serves only as the default for a missing key, but a first name actually stored as "?" would
// also count as new.
bool SettingsAreNew(const Settings& settings) {
  return settings.ReadSetting(key::kFirstName, "?") == "?";
}

bool SyncSettingsFile(const std::filesystem::path& settings_file,
                      const std::filesystem::path& cloud_folder) {
  std::error_code error;
  // A missing cloud folder counts as success, since there is nothing to sync. The error_code keeps
  // is_directory from throwing.
  if (cloud_folder.empty() || !std::filesystem::is_directory(cloud_folder, error)) return true;
  std::filesystem::path cloud_file = cloud_folder / "MX" / std::string(kSettingsFileName);
  std::filesystem::file_time_type local_time = TimeOf(settings_file);
  std::filesystem::file_time_type cloud_time = TimeOf(cloud_file);
  // When both files are missing, both times are the minimum, so nothing is copied and the result
  // is true.
  if (local_time == cloud_time) return true;
  // This result is not checked; only the outcome of the copy is returned.
  std::filesystem::create_directories(cloud_folder / "MX", error);
  // If the local file is missing, the cloud copy is newer and comes down (a new computer). If the
  // cloud file is missing, the local file goes up.
  if (cloud_time < local_time) {
    return CopyFileKeepingTime(settings_file, cloud_file, Durability::kUnsynced).ok();
  }
  return CopyFileKeepingTime(cloud_file, settings_file, Durability::kUnsynced).ok();
}

}  // namespace mx
