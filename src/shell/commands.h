#pragma once

#include <string>
#include <string_view>
#include <vector>

// The tutor's commands: their numbers, the menus that carry them, the balloon and title-bar
// help texts, and how a command identifier is reduced for dispatch.
namespace mx {

namespace command {
inline constexpr int kPrint = 106;
inline constexpr int kCapture = 108;
inline constexpr int kLoadSet = 190;
inline constexpr int kExit = 199;
inline constexpr int kViewScores = 211;
inline constexpr int kCopyScores = 212;
inline constexpr int kRunMoratally = 213;
inline constexpr int kRunWindowsPrograms = 214;
inline constexpr int kName = 303;
inline constexpr int kSounds = 305;
inline constexpr int kAuditoryFlag = 306;
inline constexpr int kQuotes = 312;
inline constexpr int kCloudSync = 314;
inline constexpr int kVolumeControl = 330;
inline constexpr int kStartProblems = 355;
inline constexpr int kFirstReading = 361;
inline constexpr int kLastReading = 399;
inline constexpr int kColours = 409;
inline constexpr int kToolbar = 410;
inline constexpr int kBalloons = 413;
inline constexpr int kFont = 417;
inline constexpr int kMacInfo = 702;
inline constexpr int kSupplements = 703;
inline constexpr int kNews = 704;
inline constexpr int kUpdate = 705;
inline constexpr int kReadProblem = 706;
inline constexpr int kInstallDeductix = 707;
inline constexpr int kBooks = 708;
inline constexpr int kAuditoryMenu = 776;
inline constexpr int kSofter = 777;
inline constexpr int kLouder = 778;
inline constexpr int kHelp = 901;
inline constexpr int kAbout = 902;
inline constexpr int kAuditoryHelp = 903;
inline constexpr int kRepeatMessage = 913;
inline constexpr int kVersionReply = 999;
inline constexpr int kToolbarOffset = 1000;
}  // namespace command

// Toolbar buttons and menu pictures carry the command + 1000; both act as the command itself.
inline int DispatchedCommand(int identifier) {
  return identifier % 1000;
}

struct MenuItemSpec {
  int command;            // 0: a separator
  std::string_view text;  // the initial text (some are replaced at start)
};

struct MenuSpec {
  std::string_view title;
  std::vector<MenuItemSpec> items;
};

// The four menus of the menu bar, before the start-up changes (the Readings menu is built from
// the exercise; the Moratally and Windows-programs items are added at start when they apply).
const std::vector<MenuSpec>& MainMenus();

// The text of an item added at start.
inline constexpr std::string_view kRunMoratallyText = "&Run Moratally";
inline constexpr std::string_view kRunWindowsProgramsText = "Run &Windows programs";
inline constexpr std::string_view kReadingsMenuTitle = "&Readings";

// The popup of all menus: the menu bar's menus as submenus under these titles, then the
// readings menu.
inline constexpr std::string_view kPopupMenuTitles[] = {"&File menu", "&Options menu",
                                                        "&Tools menu", "&Help menu"};
inline constexpr std::string_view kPopupReadingsTitle = "&Readings menu";

// The balloon text of command k (a popup of the menu bar counts with its position 0..3).
// title_text is the current title text; menu_bar_items counts the items of the menu bar.
std::string BalloonText(int k, std::string_view title_text, int menu_bar_items);

// The title-bar help while a menu is open.
std::string MenuHelpText(int command, bool separator, std::string_view title_text,
                         int menu_bar_items);

// "&Help balloons: on" or "&Help balloons: off".
std::string BalloonsMenuText(bool on);
// "&Font: " + face + "...".
std::string FontMenuText(std::string_view face);
// "Sound &Effects: " with the three sound options (error sounds, finish music, start music).
std::string SoundMenuText(bool error_sounds, bool finish_music, bool start_music);

}  // namespace mx
