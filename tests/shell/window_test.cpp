#include <gtest/gtest.h>

#include "common/window_layout.h"
#include "shell/command_table.h"

namespace mx {
namespace {

TEST(Commands, ToolbarIdentifiersDispatchAsTheirCommands) {
  EXPECT_EQ(DispatchedCommand(command::kLoadSet + command::kToolbarOffset), command::kLoadSet);
  EXPECT_EQ(DispatchedCommand(command::kLoadSet), command::kLoadSet);
  EXPECT_EQ(DispatchedCommand(command::kAbout + command::kToolbarOffset), command::kAbout);
  EXPECT_EQ(DispatchedCommand(command::kToolbarOffset), command::kNone);
  EXPECT_EQ(FindCommand(command::kName + command::kToolbarOffset)->menu_text, "&Name");
  EXPECT_EQ(FindCommand(command::kVersionReply)->menu_text, "");
  EXPECT_EQ(FindCommand(command::kTitleText), nullptr);
}

TEST(Commands, BalloonTexts) {
  EXPECT_EQ(BalloonText(0, "T", 8), "File menu: change the exercise, print screen, or exit");
  EXPECT_EQ(BalloonText(3, "T", 8), "Help menu: to help you learn more about Moralix");
  EXPECT_EQ(BalloonText(command::kLoadSet + command::kToolbarOffset, "T", 8),
            "Call up the exercise for another chapter");
  EXPECT_EQ(BalloonText(command::ReadingCommand(5), "T", 8), "Move between readings");
  EXPECT_EQ(BalloonText(6, "T", 8), "Move between readings");
  EXPECT_EQ(BalloonText(command::kToolbarOffset, "Title", 8), "Title");
  EXPECT_EQ(BalloonText(command::kTitleText, "Title", 8), "Title");
  EXPECT_EQ(BalloonText(2 * command::kToolbarOffset + command::kName, "Title", 8), "Title");
  EXPECT_EQ(BalloonText(command::kBooks, "T", 8),
            "Get the third edition of the textbook, and other related books");
  EXPECT_EQ(BalloonText(command::kReadProblem, "T", 8), "Put info about item 706 of 7");
  EXPECT_EQ(BalloonText(7, "T", 8), "Move between readings");  // the last item of 8
  EXPECT_EQ(BalloonText(5, "T", 8), "Put info about item 5 of 7");
  EXPECT_EQ(BalloonText(command::kBalloons, "T", 8),
            "Turns off help balloons if you're sick of them");
  EXPECT_EQ(MenuHelpText(command::kLoadSet, true, "Title", 8), "Title");
  EXPECT_EQ(MenuHelpText(command::kExit, false, "Title", 8), "Quit Moralix program");
}

TEST(Commands, MenuTablesAndTexts) {
  const std::vector<MenuSpec>& menus = MainMenus();
  ASSERT_EQ(menus.size(), 4u);
  EXPECT_EQ(FindCommand(menus[0].items.front())->menu_text, "&Load new exercise set...\tAlt+5");
  EXPECT_EQ(menus[3].items.back(), command::kAbout);
  EXPECT_EQ(menus[2].popup_title, "&Tools menu");
  // Every item of the menus has its text and balloon in the table.
  for (const MenuSpec& menu : menus) {
    for (int item : menu.items) {
      if (item == command::kNone) continue;
      ASSERT_NE(FindCommand(item), nullptr) << item;
      EXPECT_FALSE(FindCommand(item)->menu_text.empty()) << item;
      EXPECT_FALSE(FindCommand(item)->balloon.empty()) << item;
    }
  }
  EXPECT_EQ(MenuBarItemCount(5), 11);
  EXPECT_EQ(BalloonsMenuText(true), "&Help balloons: on");
  EXPECT_EQ(FontMenuText("Bitstream Vera Serif"), "&Font: Bitstream Vera Serif...");
  EXPECT_EQ(SoundMenuText(true, false, true), "Sound &Effects: on off on...");
  EXPECT_EQ(SoundMenuText(false, true, false), "Sound &Effects: off on off...");
}

TEST(Layout, MainWindowAndPictures) {
  EXPECT_EQ(MainWindowPlacement({0, 0, 1200, 840}), (Rect{100, 70, 1000, 700}));
  EXPECT_EQ(MainWindowPlacement({1920, 30, 1200, 840}), (Rect{2020, 100, 1000, 700}));
  EXPECT_EQ(MainWindowBesidePictures({0, 0, 1920, 1080}), (Rect{0, 0, 1020, 1080}));
  EXPECT_EQ(MainWindowBesidePictures({0, 0, 1200, 800}).width, 400);
  EXPECT_EQ(PictureWindowPlacement({0, 0, 1920, 1080}, {0, 0, 1020, 1080}),
            (Rect{1020, 0, 900, 1080}));
}

TEST(Layout, DialogPlacement) {
  Rect main{100, 50, 800, 600};
  EXPECT_EQ(PlaceDialog(300, 200, main, 1280, 800, 20, false), (Point{350, 250}));
  EXPECT_EQ(PlaceDialog(300, 200, main, 1280, 800, 20, true), (Point{350, 450}));
  // Kept on the screen.
  EXPECT_EQ(PlaceDialog(300, 200, {-400, -300, 200, 100}, 1280, 800, 20, false), (Point{0, 0}));
  EXPECT_EQ(PlaceDialog(300, 200, {1200, 700, 800, 600}, 1280, 800, 20, true), (Point{980, 620}));
}

TEST(Layout, ScrollKeys) {
  EXPECT_EQ(ScrollLines(ScrollKey::kPageDown, 10, 30), 9);
  EXPECT_EQ(ScrollLines(ScrollKey::kPageDown, 10, 14), 4);
  EXPECT_EQ(ScrollLines(ScrollKey::kPageDown, 10, 10), 0);
  EXPECT_EQ(ScrollLines(ScrollKey::kEnd, 10, 30), 20);
  EXPECT_EQ(ScrollLines(ScrollKey::kEnd, 10, 5), 0);
  EXPECT_EQ(ScrollLines(ScrollKey::kHome, 10, 30), -1000);
  EXPECT_EQ(ScrollLines(ScrollKey::kLineUp, 10, 30), -1);
  EXPECT_EQ(ScrollLines(ScrollKey::kLineDown, 10, 30), 1);
  EXPECT_EQ(ScrollLines(ScrollKey::kLineDown, 10, 10), 0);
}

}  // namespace
}  // namespace mx
