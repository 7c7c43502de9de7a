#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "preferences/name.h"
#include "shell/leaving.h"
#include "shell/settings.h"

// The tutor's options as loaded from MX.ini at start, with every key's default and correction,
// and the keys written at every start.
namespace mx {

namespace key {
inline constexpr std::string_view kFirstName = "First name";
inline constexpr std::string_view kLastName = "Last name";
inline constexpr std::string_view kMainFont = "MainFont";
inline constexpr std::string_view kFontSize = "FontSize";
inline constexpr std::string_view kAutoSize = "AutoSize";
inline constexpr std::string_view kVersion = "Version";
inline constexpr std::string_view kProgram = "Program";
inline constexpr std::string_view kDataPath = "DataPath";
inline constexpr std::string_view kParms = "Parms";
inline constexpr std::string_view kMusic1 = "Music1";
inline constexpr std::string_view kMusic2 = "Music2";
inline constexpr std::string_view kNoisy = "Noisy";
inline constexpr std::string_view kBalloons = "Balloons";
inline constexpr std::string_view kQuotes = "Quotes";
inline constexpr std::string_view kSyncing = "Syncing";
inline constexpr std::string_view kAutoCheck = "AutoCheck";
inline constexpr std::string_view kCheckCount = "CheckCount";
inline constexpr std::string_view kDelSetup = "DelSetup";
inline constexpr std::string_view kToolBar = "ToolBar";
inline constexpr std::string_view kColor = "Color";
inline constexpr std::string_view kSaturation = "Saturation";
inline constexpr std::string_view kAudhelp = "Audhelp";
// Leaving an exercise under way: "Ask" (default), "Keep" (for later) or "Leave" (see leaving.h).
inline constexpr std::string_view kLeaveExercise = "LeaveExercise";
// The volume of the program's own sounds, 0 to 65535 (written by this version only).
inline constexpr std::string_view kVolume = "Volume";
}  // namespace key

struct TutorSettings {
  Identity identity;
  std::string main_font;
  bool auto_size = true;
  bool finish_music = false;  // Music1
  bool start_music = false;   // Music2
  bool error_sounds = false;  // Noisy
  bool balloons = true;
  bool fancy_quotes = true;
  bool syncing = false;  // only the exact text "1" is on
  int auto_check = 2;    // 1..3
  int check_count = 2;   // 0..9
  bool del_setup = true;
  std::string toolbar;
  int colour_scheme = 1;  // 1..10
  int saturation = 1;     // 1..3
  LeavePreference leave_exercise = LeavePreference::kAsk;
};

// Every key loaded at start, except the font height, which depends on the window (ReadFontHeight).
TutorSettings LoadTutorSettings(const Settings& settings);

// "FontSize" with the automatic height as default, limited to half to twice the automatic height.
int ReadFontHeight(const Settings& settings, int automatic_height);

// The corrections of the two update-check keys.
int CorrectAutoCheck(int value);
int CorrectCheckCount(int value);

// "Version", "Program", "DataPath" and "Parms", written at every start.
void WriteStartRecord(Settings& settings, std::string_view program_path,
                      std::string_view data_folder, std::string_view parameters);

// Settings never written before (no "First name" key at all): a new computer, whose settings may
// wait in the cloud folder.
bool SettingsAreNew(const Settings& settings);

// Copies the newer of the settings file and the cloud data folder's MX.ini over the older one
// (cloud_folder + "/MX/MX.ini"), when the cloud folder exists and their times differ. The
// folder is created as needed. Returns false when a copy failed.
bool SyncSettingsFile(const std::filesystem::path& settings_file,
                      const std::filesystem::path& cloud_folder);

}  // namespace mx
