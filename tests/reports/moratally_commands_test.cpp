/*
 * Checks the menu command tables. It covers the help text for each command id and separator flag,
 * including the fallback for an unknown id, and the menus and picture lists built with and without
 * the extra entries. It also covers picture names chosen by size, the on/off captions, control
 * balloons and which commands a feature set allows.
 */
#include "reports/moratally_commands.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

using namespace tally_command;

TEST(TallyCommandsTest, MenuTitleTexts) {
  struct Case {
    int command;
    bool separator;
    const char* text;
  };
  // A picture item (kPrint plus kPictureOffset) shares its command's text. 777 is no listed
  // command, so it falls back to a generic text that names the id.
  const Case cases[] = {
      {kPrint, false, "Score report & printing options"},
      {kPrint + kPictureOffset, false, "Score report & printing options"},  // the picture item
      {kMenuBarSpacer, false, "Moratally"},
      {kExit, true, "Moratally"},
      {kPortraitWindow, false, "Use a thin & high window"},
      {kCloudSync, false, "Use syncing of data between computers"},
      {kCharts, false,
       "Charts of the scores shown: each exercise's spread, or one student against the class"},
      {kDarkPalette, false, "Use dark colors for the charts"},
      {777, false, "Put info about item 777"},
  };
  for (const Case& c : cases) EXPECT_EQ(TallyMenuHelpText(c.command, c.separator), c.text);
}

TEST(TallyCommandsTest, MenusTogglesAndBalloons) {
  std::vector<TallyMenu> without = TallyMenus(false);
  std::vector<TallyMenu> with = TallyMenus(true);
  ASSERT_EQ(with.size(), 3u);
  // Passing true adds exactly two items to the second menu, and the last of them runs kRunMoralix.
  EXPECT_EQ(with[1].items.size(), without[1].items.size() + 2);
  EXPECT_EQ(with[1].items.back().command, kRunMoralix);
  EXPECT_EQ(with[2].items[0].text, "&Help...\tF1");
  EXPECT_EQ(TallyMenuPictures(false).size(), 3u);  // spacer, print, help
  EXPECT_EQ(TallyMenuPictures(true)[2].picture, "MXC");
  // Size 24 picks the suffix 25, size 20 keeps 20, and size 19 gets no suffix at all.
  EXPECT_EQ(MenuPictureName("PRINTT", 24), "PRINTT25");
  EXPECT_EQ(MenuPictureName("PRINTT", 20), "PRINTT20");
  EXPECT_EQ(MenuPictureName("PRINTT", 19), "PRINTT");

  EXPECT_EQ(BalloonsToggleText(true), "&Help balloons: on");
  EXPECT_EQ(PortraitToggleText(false), "&Portrait window: off");
  EXPECT_EQ(DarkPaletteToggleText(true), "Dar&k palette: on");
  EXPECT_EQ(with[0].items[2].text, "&Charts...\tCtrl+G");
  EXPECT_EQ(CaptionsFor(true).autorecord, "A&utorecord from flash drives");
  EXPECT_EQ(TallyBalloonText(tally_control::kDriveList),
            "Lists flash drives as you insert them and (if AUTORECORD is on) records scores from "
            "them. Recorded drives have lower case.");
  EXPECT_EQ(TallyBalloonText(tally_control::kHeading), std::nullopt);

  // A default TallyFeatures turns off kAbout and kRunMoralix but keeps kPrint. Setting
  // online_dialogs and tutor_present together turns both on.
  TallyFeatures features;
  EXPECT_FALSE(TallyCommandAvailable(kAbout, features));
  EXPECT_FALSE(TallyCommandAvailable(kRunMoralix, features));
  EXPECT_TRUE(TallyCommandAvailable(kPrint, features));
  features.online_dialogs = features.tutor_present = true;
  EXPECT_TRUE(TallyCommandAvailable(kAbout, features));
  EXPECT_TRUE(TallyCommandAvailable(kRunMoralix, features));
}

}  // namespace
}  // namespace mx
