#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The score processor's commands and controls: their numbers, the menus that carry them, the
// help balloons and the texts shown in the title while a menu is open.
namespace mx {

namespace tally_command {
inline constexpr int kViewLastEditedBox = 1;  // Enter
inline constexpr int kPreviousControl = 98;   // Shift+Tab
inline constexpr int kNextControl = 99;       // Tab
inline constexpr int kPrint = 101;
inline constexpr int kUpdate = 103;
inline constexpr int kHelp = 104;
inline constexpr int kAbout = 105;
inline constexpr int kDelete = 106;
inline constexpr int kCharts = 107;
inline constexpr int kNewCollection = 109;
inline constexpr int kExit = 110;
inline constexpr int kBalloons = 113;
inline constexpr int kBigWindow = 115;
inline constexpr int kPortraitWindow = 116;
inline constexpr int kDarkPalette = 117;
inline constexpr int kRunMoralix = 213;
inline constexpr int kRecordFromDrive = 303;
inline constexpr int kRecordFoundFolder = 304;
inline constexpr int kRecordManually = 305;
inline constexpr int kBrowse = 306;
inline constexpr int kCloudSync = 314;
inline constexpr int kOpenCollection = 350;
inline constexpr int kViewScoreFileKey = 391;   // Alt+V
inline constexpr int kViewCollectionKey = 392;  // Alt+W
inline constexpr int kViewScoreFile = 401;
inline constexpr int kViewCollection = 402;
inline constexpr int kAllExercises = 403;
inline constexpr int kSelectedExercises = 404;
inline constexpr int kEveryStudent = 405;
inline constexpr int kOneStudent = 406;
inline constexpr int kAutorecord = 500;
inline constexpr int kMenuBarSpacer = 888;
inline constexpr int kPictureOffset = 1000;
}  // namespace tally_command

// The controls of the main window that are not commands.
namespace tally_control {
inline constexpr int kStudentList = 171;
inline constexpr int kExerciseList = 172;
inline constexpr int kDriveList = 173;
inline constexpr int kHeading = 190;
inline constexpr int kStudentListTitle = 191;
inline constexpr int kExerciseListTitle = 192;
inline constexpr int kLocationBox = 202;
inline constexpr int kCollectionBox = 203;
inline constexpr int kLocationFrame = 1202;
inline constexpr int kCollectionFrame = 1203;
}  // namespace tally_control

inline constexpr char kMoratallyTitle[] = " Moratally";
inline constexpr char kMoratallyProgramName[] = "Moratally";
inline constexpr char kRunMoralixText[] = "&Run Moralix";

// The captions of the controls (the portrait window has longer ones for three of them).
struct TallyCaptions {
  std::string drives_title;
  std::string autorecord;
  std::string record;
};
TallyCaptions CaptionsFor(bool portrait);
inline constexpr char kShowExercisesFrame[] = "Show exercises";
inline constexpr char kFromStudentsFrame[] = "From students";
inline constexpr char kAllCaption[] = "&all";
inline constexpr char kSelectedCaption[] = "sele&cted";
inline constexpr char kEveryStudentCaption[] = "&every student";
inline constexpr char kOneStudentCaption[] = "o&ne student";
inline constexpr char kBrowseCaption[] = "&Browse";
inline constexpr char kOpenCaption[] = "&Open";
inline constexpr char kCollectionFrameTitle[] = "Score collection file (ends in \".mxo\")";
inline constexpr char kInfoCaption[] = "info";
inline constexpr char kBrowseTitle[] = "Pick location for score files";
inline constexpr char kBrowseInstructions[] =
    "Normally you just need to pick the flash drive with Moralix scores. If you need to, you can "
    "search for a specific folder with Moralix scores.";

// "VIEW" on the view button of the file shown, "view" on the other.
std::string ViewCaption(bool active);

struct TallyMenuItem {
  int command = 0;  // 0: a separator
  std::string_view text;
  std::string_view picture;  // the item's small picture, if any
};

struct TallyMenu {
  std::string_view title;
  std::string_view help;  // the menu's balloon and title text
  std::vector<TallyMenuItem> items;
};

// File, Tools and Help. A tab in an item's text comes before its key ("&Help...\tF1"). The
// Tools menu ends with a separator and "&Run Moralix" only when the
// tutor lies beside the program.
std::vector<TallyMenu> TallyMenus(bool tutor_present);

// A picture item of the menu bar: the spacer, then print, run the tutor (when present) and help.
struct TallyMenuPicture {
  int command;
  std::string_view picture;
};
std::vector<TallyMenuPicture> TallyMenuPictures(bool tutor_present);
// The picture name for the menu bar's height: suffix "25" from 24 pixels, "20" from 20.
std::string MenuPictureName(std::string_view picture, int menu_bar_height);

// The menu texts of the toggles: "&Help balloons: on", "&Big window: off", ...
std::string BalloonsToggleText(bool on);
std::string BigWindowToggleText(bool on);
std::string PortraitToggleText(bool on);
std::string DarkPaletteToggleText(bool on);

// The title while a menu is open (after a leading space): the text of the item under the
// pointer. Numbers above 1000 are reduced by 1000 first; separators and the picture items show
// the program's title.
std::string TallyMenuHelpText(int command, bool separator);
inline constexpr char kSystemMenuHelp[] = "System menu";

// The help balloon of a control or command; nullopt for one without a balloon.
std::optional<std::string> TallyBalloonText(int control);

// Which commands this build carries out. The shared update, help, about and cloud dialogs come
// with the online services; until then their items are shown disabled.
struct TallyFeatures {
  bool online_dialogs = false;
  bool tutor_present = false;
};
bool TallyCommandAvailable(int command, const TallyFeatures& features);

}  // namespace mx
