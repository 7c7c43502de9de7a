#pragma once

// The tutor's command numbers: menu items, toolbar buttons (the command + kToolbarOffset),
// accelerators, the readings menu and the Alt keys inside dialogs all name commands by these.
// Their texts, balloons and menus are in shell/command_table.h.
namespace mx::command {

inline constexpr int kNone = 0;  // a separator in a menu
inline constexpr int kPrint = 106;
inline constexpr int kCapture = 108;
inline constexpr int kLoadSet = 190;
inline constexpr int kRecentFiles = 191;  // the submenu of recent files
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
inline constexpr int kAskBeforeLeaving = 315;
inline constexpr int kVolumeControl = 330;
inline constexpr int kStartProblems = 355;
// Reading n of the readings menu is command kReadingBase + n.
inline constexpr int kReadingBase = 360;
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
inline constexpr int kVoiceSettings = 779;  // the auditory menu's voice settings
inline constexpr int kTitleText = 888;      // stands for the title text in the balloon table
inline constexpr int kHelp = 901;
inline constexpr int kAbout = 902;
inline constexpr int kAuditoryHelp = 903;
inline constexpr int kRepeatMessage = 913;
inline constexpr int kVersionReply = 999;
// Toolbar buttons and menu pictures carry the command + kToolbarOffset; the menu bar's spacer
// before the toolbar is kToolbarOffset itself.
inline constexpr int kToolbarOffset = 1000;

constexpr bool IsReading(int command) {
  return command >= kFirstReading && command <= kLastReading;
}
constexpr int ReadingNumber(int command) {
  return command - kReadingBase;
}
constexpr int ReadingCommand(int reading) {
  return kReadingBase + reading;
}

}  // namespace mx::command
