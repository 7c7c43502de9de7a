#include "reports/moratally_commands.h"

#include <map>

namespace mx {

namespace {

std::string Toggle(std::string_view name, bool on) {
  return std::string(name) + (on ? "on" : "off");
}

}  // namespace

TallyCaptions CaptionsFor(bool portrait) {
  if (portrait) {
    return {"<< Flash drives", "A&utorecord from flash drives", "&Record (manually)"};
  }
  return {"Flash drives", "A&utorecord", "&Record"};
}

std::string ViewCaption(bool active) {
  return active ? "VIEW" : "view";
}

std::vector<TallyMenu> TallyMenus(bool tutor_present) {
  using namespace tally_command;
  std::vector<TallyMenu> menus = {
      {"&File",
       "File Menu: print scores or exit program",
       {{kNewCollection, "&New score collection file", ""},
        {kPrint, "&Print", "PRINT"},
        {kCharts, "&Charts...\tCtrl+G", ""},
        {kExit, "E&xit", "EXIT"}}},
      {"&Tools",
       "Tools Menu: settings and updates",
       {{kBalloons, "&Help balloons", ""},
        {kBigWindow, "&Big window", ""},
        {kPortraitWindow, "P&ortrait window", ""},
        {kDarkPalette, "Dar&k palette", ""},
        {kCloudSync, "Clou&d Sync...", ""},
        {kUpdate, "Up&date", "UPDATE"}}},
      {"&Help",
       "Help Menu: learn about Moratally",
       {{kHelp, "&Help...\tF1", "HELP"}, {kAbout, "&About Moratally...", "ABOUT"}}},
  };
  if (tutor_present) {
    menus[1].items.push_back({0, "", ""});
    menus[1].items.push_back({kRunMoralix, kRunMoralixText, "MX"});
  }
  return menus;
}

std::vector<TallyMenuPicture> TallyMenuPictures(bool tutor_present) {
  using namespace tally_command;
  std::vector<TallyMenuPicture> pictures = {{kMenuBarSpacer, ""}, {kPrint, "PRINTT"}};
  if (tutor_present) pictures.push_back({kRunMoralix, "MXC"});
  pictures.push_back({kHelp, "HELPP"});
  return pictures;
}

std::string MenuPictureName(std::string_view picture, int menu_bar_height) {
  std::string name(picture);
  if (menu_bar_height >= 24) return name + "25";
  if (menu_bar_height >= 20) return name + "20";
  return name;
}

std::string BalloonsToggleText(bool on) {
  return Toggle("&Help balloons: ", on);
}
std::string BigWindowToggleText(bool on) {
  return Toggle("&Big window: ", on);
}
std::string PortraitToggleText(bool on) {
  return Toggle("&Portrait window: ", on);
}

std::string DarkPaletteToggleText(bool on) {
  return Toggle("Dar&k palette: ", on);
}

std::string TallyMenuHelpText(int command, bool separator) {
  using namespace tally_command;
  if (command > kPictureOffset) command -= kPictureOffset;
  if (separator || command == kMenuBarSpacer) return kMoratallyProgramName;
  static const std::map<int, std::string_view> kTexts = {
      {kPrint, "Score report & printing options"},
      {kCharts,
       "Charts of the scores shown: each exercise's spread, or one student against the "
       "class"},
      {kUpdate, "Make sure that you have the latest version"},
      {kHelp, "View help file about Moratally"},
      {kAbout, "Moratally version, folders, Web sites"},
      {kNewCollection, "Create new score collection file"},
      {kExit, "Quit Moratally program"},
      {kBalloons, "Use help balloons"},
      {kBigWindow, "Use a bigger window"},
      {kPortraitWindow, "Use a thin & high window"},
      {kDarkPalette, "Use dark colors for the charts"},
      {kRunMoralix, "Run Moralix"},
      {kCloudSync, "Use syncing of data between computers"},
  };
  auto found = kTexts.find(command);
  if (found != kTexts.end()) return std::string(found->second);
  return "Put info about item " + std::to_string(command);
}

std::optional<std::string> TallyBalloonText(int control) {
  using namespace tally_command;
  using namespace tally_control;
  static const std::map<int, std::string_view> kBalloons = {
      {kStudentList, "Gives a list of students (click on one to list just that student's scores)"},
      {kExerciseList, "Gives a list of exercises or scores"},
      {kDriveList,
       "Lists flash drives as you insert them and (if AUTORECORD is on) records scores from "
       "them. Recorded drives have lower case."},
      {kRecordManually,
       "Record scores manually (you need to use this only if AUTORECORD doesn't work on a given "
       "flash drive)"},
      {kAllExercises, "Display all of the exercises (not just the ones you assigned)"},
      {kSelectedExercises,
       "Display just the exercises you assigned (highlight these first and then click this "
       "button)"},
      {kEveryStudent, "Display exercises or scores from every student"},
      {kOneStudent,
       "Display just the scores from one student (click the student whose scores you want to "
       "display)"},
      {kViewScoreFile, "Display students/exercises from an individual Score.mx score file"},
      {kViewCollection, "Display students/exercises from a score collection file (like Data.mxo)"},
      {kAutorecord,
       "Turn on or off AUTORECORD (just turn it on and insert a flash drive to record its "
       "scores)"},
      {kBrowse, "Pick a folder for an individual Score.mx score file"},
      {kOpenCollection, "Open an existing score-collection file (like Data.mxo)"},
      {kLocationBox,
       "Drive or folder for individual Score.mx score files; if you just give a drive letter and "
       "a colon (like \"D:\"), Moratally will search the drive for every score file - click the "
       "down arrow to view each"},
      {kCollectionBox,
       "Current score-collection file (to create a new such file, just type a name in the box - "
       "folder references and the '.mxo' ending are optional) - click the down arrow to open a "
       "recent file"},
  };
  auto found = kBalloons.find(control);
  if (found == kBalloons.end()) return std::nullopt;
  return std::string(found->second);
}

bool TallyCommandAvailable(int command, const TallyFeatures& features) {
  using namespace tally_command;
  switch (command) {
    case kUpdate:
    case kHelp:
    case kAbout:
    case kCloudSync:
      return features.online_dialogs;
    case kRunMoralix:
      return features.tutor_present;
    default:
      return true;
  }
}

}  // namespace mx
