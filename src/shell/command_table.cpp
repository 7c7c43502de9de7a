#include "shell/command_table.h"

#include "preferences/toolbar.h"

namespace mx {

namespace {

using enum CommandScope;
namespace c = command;

constexpr CommandInfo kCommands[] = {
    // File
    {c::kLoadSet, "&Load new exercise set...\tAlt+5", "Call up the exercise for another chapter"},
    {c::kPrint, "&Print...", "Print the current problem (so you can ask your teacher about it)"},
    {c::kCapture, "&Capture screen...",
     "Capture the current screen (so you can put it into an e-mail)"},
    {c::kRecentFiles, "Recent &files", "Open again a file that was dropped on this window"},
    {c::kExit, "E&xit", "Quit Moralix program", kAlways, "EXIT"},
    // Options
    {c::kName, "&Name", "Change your first or last name"},
    {c::kColours, "&Color", "Change screen colors"},
    {c::kFont, "&Font", "Change screen font"},
    {c::kQuotes, "&Quotes", "Turn off fancy quotes if having it on messes up the font"},
    {c::kSounds, "Sound &Effects...\tAlt+7", "Turn sound effects on or off"},
    {c::kToolbar, "&Toolbar...", "Change the items that are included on the toolbar"},
    {c::kBalloons,
     "&Help balloons",
     "Turns off help balloons if you're sick of them",
     kAlways,
     {},
     true},
    {c::kCloudSync,
     "Clou&d Sync...",
     "Turns on or off the syncing of scores and other data between computers",
     kAlways,
     {},
     true},
    {c::kAskBeforeLeaving,
     "Ask before &leaving an exercise",
     "Ask before an exercise under way is left (off: it is kept for later without asking)",
     kAlways,
     {},
     true},
    // Tools
    {c::kViewScores, "&View or e-mail scores...\tAlt+8",
     "View what exercises you finished (or send scores by e-mail)"},
    {c::kCopyScores, "&Copy scores or program to flash drive...",
     "Copy to a flash drive your scores (or the Moralix program)"},
    {c::kUpdate, "&Update Moralix", "Make sure that you have the latest version of Moralix"},
    {c::kRunMoratally, "&Run Moratally", "Process Moralix scores from students", kMoratallyPresent,
     "MORATALLY"},
    {c::kRunWindowsPrograms, "Run &Windows programs", "Run Windows programs through Mac Moralix",
     kMacWrapper},
    // Help
    {c::kHelp, "&Help...\tF1", "Read help file about how to use Moralix"},
    {c::kMacInfo, "Running Moralix on a &Mac...", "Info about running Moralix on a Macintosh",
     kMacWrapper},
    {c::kSupplements, "&Supplementary materials...", "Class slides, teacher manual, and so on"},
    {c::kNews, "&News...", "Get the latest news about Moralix or the book"},
    {c::kBooks, "&Get related Vardell books...",
     "Get the third edition of the textbook, and other related books", kAlways, "BOOK"},
    {c::kInstallDeductix, "Install &Deductix (for logic)",
     "Get Moralix's older brother, Deductix, for learning about logic", kAlways, "DX"},
    {c::kAbout, "&About Moralix...", "Moralix version, description, folders, and Web sites"},
    // Auditory mode: keys only (their menu is not on the menu bar).
    {c::kAuditoryMenu, "Auditory &menu...\tAlt+1"},
    {c::kAuditoryHelp, "Auditory &help message\tAlt+2",
     "Simplified auditory instructions for how to use Moralix"},
    {c::kReadProblem, "&Read current problem\tAlt+3 or ESC"},
    {c::kAuditoryFlag,
     "&Automatically read problems\tAlt+4",
     "Turn on or off automatic reading of problems - for the visually impaired or for variety",
     kAlways,
     {},
     true},
    {c::kRepeatMessage, "Re&peat last message\tAlt+0"},
    {c::kSofter, "&Softer\tAlt+-"},
    {c::kLouder, "&Louder\tAlt++"},
    {c::kVolumeControl, "&Volume control...\tAlt+backspace"},
    {c::kVoiceSettings, "Voice &settings...", "Change how fast and in which voice Moralix reads"},
    // The readings menu.
    {c::kStartProblems, "", "Skip further readings and start the problems"},
    // Sent by the installer.
    {c::kVersionReply},
};

const CommandInfo* FindExactly(int id) {
  for (const CommandInfo& info : kCommands) {
    if (info.id == id) return &info;
  }
  return nullptr;
}

constexpr Accelerator kAccelerators[] = {
    {"Alt+5", c::kLoadSet},       {"Alt+Num+5", c::kLoadSet},
    {"Alt+6", c::kName},          {"Alt+Num+6", c::kName},
    {"Alt+7", c::kSounds},        {"Alt+Num+7", c::kSounds},
    {"Alt+8", c::kViewScores},    {"Alt+Num+8", c::kViewScores},
    {"Alt+0", c::kRepeatMessage}, {"Alt+1", c::kAuditoryMenu},
    {"Alt+2", c::kAuditoryHelp},  {"Alt+3", c::kReadProblem},
    {"Alt+4", c::kAuditoryFlag},  {"F1", c::kHelp},
};

// The position of the readings menu on a menu bar without toolbar buttons.
constexpr int kReadingsPositionAlone = 6;

}  // namespace

std::span<const CommandInfo> CommandTable() {
  return kCommands;
}

const CommandInfo* FindCommand(int identifier) {
  return FindExactly(DispatchedCommand(identifier));
}

std::string_view MenuPicture(int command) {
  for (const ToolbarButton& button : kToolbarButtons) {
    if (button.command == command) return button.picture;
  }
  const CommandInfo* info = FindExactly(command);
  return info != nullptr ? info->menu_picture : std::string_view();
}

const std::vector<MenuSpec>& MainMenus() {
  static const std::vector<MenuSpec> menus = {
      {"&File",
       "&File menu",
       "File menu: change the exercise, print screen, or exit",
       {c::kLoadSet, c::kRecentFiles, c::kNone, c::kPrint, c::kCapture, c::kNone, c::kExit}},
      {"&Options",
       "&Options menu",
       "Options menu: change settings (like your name, font, or screen colors)",
       {c::kName, c::kNone, c::kColours, c::kFont, c::kQuotes, c::kNone, c::kSounds, c::kToolbar,
        c::kBalloons, c::kCloudSync, c::kAskBeforeLeaving}},
      {"&Tools",
       "&Tools menu",
       "Tools menu: view or e-mail or copy scores, or update the program",
       {c::kViewScores, c::kCopyScores, c::kNone, c::kUpdate, c::kNone, c::kRunMoratally, c::kNone,
        c::kRunWindowsPrograms}},
      {"&Help",
       "&Help menu",
       "Help menu: to help you learn more about Moralix",
       {c::kHelp, c::kMacInfo, c::kNone, c::kSupplements, c::kNews, c::kBooks, c::kInstallDeductix,
        c::kNone, c::kAbout}},
  };
  return menus;
}

std::span<const Accelerator> Accelerators() {
  return kAccelerators;
}

std::string BalloonText(int k, std::string_view title_text, int menu_bar_items) {
  if (k > c::kToolbarOffset) k -= c::kToolbarOffset;
  if (c::IsReading(k) || k == kReadingsPositionAlone) return std::string(kReadingsBalloon);
  const std::vector<MenuSpec>& menus = MainMenus();
  if (k >= 0 && k < static_cast<int>(menus.size())) return std::string(menus[k].balloon);
  if (k == c::kTitleText) return std::string(title_text);
  if (const CommandInfo* info = FindExactly(k); info != nullptr && !info->balloon.empty()) {
    return std::string(info->balloon);
  }
  if (k >= c::kToolbarOffset && k <= 3 * c::kToolbarOffset) return std::string(title_text);
  if (k + 1 == menu_bar_items) return std::string(kReadingsBalloon);
  return "Put info about item " + std::to_string(k) + " of " + std::to_string(menu_bar_items - 1);
}

std::string MenuHelpText(int command, bool separator, std::string_view title_text,
                         int menu_bar_items) {
  if (separator) return std::string(title_text);
  return BalloonText(command, title_text, menu_bar_items);
}

int MenuBarItemCount(int toolbar_buttons) {
  return static_cast<int>(MainMenus().size()) + 1 + toolbar_buttons + 1;
}

std::string BalloonsMenuText(bool on) {
  return std::string("&Help balloons: ") + (on ? "on" : "off");
}

std::string FontMenuText(std::string_view face) {
  return "&Font: " + std::string(face) + "...";
}

std::string SoundMenuText(bool error_sounds, bool finish_music, bool start_music) {
  return std::string("Sound &Effects: ") + (error_sounds ? "on" : "off") +
         (finish_music ? " on " : " off ") + (start_music ? "on" : "off") + "...";
}

}  // namespace mx
