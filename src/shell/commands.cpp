#include "shell/commands.h"

namespace mx {

const std::vector<MenuSpec>& MainMenus() {
  static const std::vector<MenuSpec> menus = {
      {"&File",
       {{190, "&Load new exercise set...\tAlt+5"},
        {0, ""},
        {106, "&Print..."},
        {108, "&Capture screen..."},
        {0, ""},
        {199, "E&xit"}}},
      {"&Options",
       {{303, "&Name"},
        {0, ""},
        {409, "&Color"},
        {417, "&Font"},
        {312, "&Quotes"},
        {0, ""},
        {305, "Sound &Effects...\tAlt+7"},
        {410, "&Toolbar..."},
        {413, "&Help balloons"},
        {314, "Clou&d Sync..."}}},
      {"&Tools",
       {{211, "&View or e-mail scores...\tAlt+8"},
        {212, "&Copy scores or program to flash drive..."},
        {0, ""},
        {705, "&Update Moralix"}}},
      {"&Help",
       {{901, "&Help...\tF1"},
        {702, "Running Moralix on a &Mac..."},
        {0, ""},
        {703, "&Supplementary materials..."},
        {704, "&News..."},
        {708, "&Get related Vardell books..."},
        {707, "Install &Deductix (for logic)"},
        {0, ""},
        {902, "&About Moralix..."}}},
  };
  return menus;
}

std::string BalloonText(int k, std::string_view title_text, int menu_bar_items) {
  if (k > 1000) k -= 1000;
  if (k >= command::kFirstReading && k <= command::kLastReading) return "Move between readings";
  switch (k) {
    case 0:
      return "File menu: change the exercise, print screen, or exit";
    case 1:
      return "Options menu: change settings (like your name, font, or screen colors)";
    case 2:
      return "Tools menu: view or e-mail or copy scores, or update the program";
    case 3:
      return "Help menu: to help you learn more about Moralix";
    case 6:
      return "Move between readings";
    case 106:
      return "Print the current problem (so you can ask your teacher about it)";
    case 108:
      return "Capture the current screen (so you can put it into an e-mail)";
    case 190:
      return "Call up the exercise for another chapter";
    case 199:
      return "Quit Moralix program";
    case 211:
      return "View what exercises you finished (or send scores by e-mail)";
    case 212:
      return "Copy to a flash drive your scores (or the Moralix program)";
    case 213:
      return "Process Moralix scores from students";
    case 214:
      return "Run Windows programs through Mac Moralix";
    case 303:
      return "Change your first or last name";
    case 305:
      return "Turn sound effects on or off";
    case 306:
      return "Turn on or off automatic reading of problems - for the visually impaired or for "
             "variety";
    case 312:
      return "Turn off fancy quotes if having it on messes up the font";
    case 314:
      return "Turns on or off the syncing of scores and other data between computers";
    case 355:
      return "Skip further readings and start the problems";
    case 409:
      return "Change screen colors";
    case 410:
      return "Change the items that are included on the toolbar";
    case 413:
      return "Turns off help balloons if you're sick of them";
    case 417:
      return "Change screen font";
    case 702:
      return "Info about running Moralix on a Macintosh";
    case 703:
      return "Class slides, teacher manual, and so on";
    case 704:
      return "Get the latest news about Moralix or the book";
    case 705:
      return "Make sure that you have the latest version of Moralix";
    case 707:
      return "Get Moralix's older brother, Deductix, for learning about logic";
    case 708:
      return "Get the third edition of the textbook, and other related books";
    case 888:
      return std::string(title_text);
    case 901:
      return "Read help file about how to use Moralix";
    case 902:
      return "Moralix version, description, folders, and Web sites";
    case 903:
      return "Simplified auditory instructions for how to use Moralix";
    default:
      break;
  }
  if (k >= 1000 && k <= 3000) return std::string(title_text);
  if (k + 1 == menu_bar_items) return "Move between readings";
  return "Put info about item " + std::to_string(k) + " of " + std::to_string(menu_bar_items - 1);
}

std::string MenuHelpText(int command, bool separator, std::string_view title_text,
                         int menu_bar_items) {
  if (separator) return std::string(title_text);
  return BalloonText(command, title_text, menu_bar_items);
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
