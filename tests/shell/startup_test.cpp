#include <gtest/gtest.h>

#include "shell/command_line.h"
#include "shell/data_folder.h"

namespace mx {
namespace {

TEST(CommandLine, FormsInOrder) {
  struct Case {
    std::vector<std::string> args;
    bool score_view;
    bool direct;
    bool mac;
    const char* file;
    bool updated;
  } cases[] = {
      {{}, false, false, false, "", false},
      {{"/media/usb/MX/score.MX"}, true, false, false, "", false},
      {{"start"}, false, true, false, "", false},
      {{"start", "ES01"}, false, true, false, "ES01", false},
      {{"macwineskin"}, false, false, true, "", false},
      {{"ES01"}, false, false, false, "ES01", false},
      {{"/home/a/Chap1.mc2"}, false, true, false, "/home/a/Chap1.mc2", false},
      {{"0"}, false, false, false, "0", true},
      {{"start", "0"}, false, true, false, "0", true},
      {{"/home/a/Score.mx.bak"}, false, false, false, "/home/a/Score.mx.bak", false},
  };
  for (const Case& c : cases) {
    StartupArguments parsed = ParseCommandLine(c.args);
    std::string label = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(parsed.score_view, c.score_view) << label;
    EXPECT_EQ(parsed.direct_start, c.direct) << label;
    EXPECT_EQ(parsed.mac_wrapper, c.mac) << label;
    EXPECT_EQ(parsed.file_argument, c.file) << label;
    EXPECT_EQ(parsed.just_updated, c.updated) << label;
  }
  EXPECT_EQ(ParseCommandLine({"start", "ES01"}).parameters, "start ES01");
  EXPECT_EQ(ParseCommandLine({"/x/Score.mx"}).score_file, "/x/Score.mx");
}

TEST(CommandLine, NetworkModeByProgramName) {
  EXPECT_TRUE(IsNetworkModeProgram("/srv/share/zuvuvad"));
  EXPECT_TRUE(IsNetworkModeProgram("Z:\\MX\\ZUVUVAD.EXE"));
  EXPECT_FALSE(IsNetworkModeProgram("/usr/bin/moralix"));
  EXPECT_FALSE(IsNetworkModeProgram("/srv/zuvuvad/moralix"));
}

TEST(DataFolder, Choice) {
  DataFolderInputs user{std::nullopt, std::string("/home/ann/.data"), std::string("/home/ann")};
  auto choose = [&](const char* program, bool removable = false) {
    return ChooseDataFolder(user, {program, removable, std::nullopt});
  };
  EXPECT_EQ(choose("/usr/bin").folder, "/home/ann/.data/Moralix/MX/");
  EXPECT_FALSE(choose("/usr/bin").portable);
  EXPECT_EQ(choose("/opt/moralix/bin/").folder, "/home/ann/.data/Moralix/MX/");
  // Not installed under a system prefix: beside the program.
  EXPECT_EQ(choose("/home/ann/moralix/build/bin").folder, "/home/ann/moralix/build/bin/MX/");
  // On a flash drive: beside the program, portable.
  DataFolderChoice stick = choose("/usr/share/stick", true);
  EXPECT_EQ(stick.folder, "/usr/share/stick/MX/");
  EXPECT_TRUE(stick.portable);
  // Kept in a synced folder.
  EXPECT_EQ(choose("/opt/Dropbox/moralix").folder, "/opt/Dropbox/moralix/MX/");
  // Network mode: the folder on the inserted drive.
  DataFolderChoice network = ChooseDataFolder(user, {"/srv", false, "/media/ann/STICK/MX"});
  EXPECT_EQ(network.folder, "/media/ann/STICK/MX/");
  EXPECT_TRUE(network.portable);
  // MORALIX_DATA wins over everything.
  DataFolderInputs forced = user;
  forced.moralix_data = "/tmp/mx-test";
  EXPECT_EQ(ChooseDataFolder(forced, {"/usr/bin", true, std::nullopt}).folder, "/tmp/mx-test/");
  // Without XDG_DATA_HOME: ~/.local/share.
  DataFolderInputs home_only{std::nullopt, std::nullopt, std::string("/home/bo")};
  EXPECT_EQ(ChooseDataFolder(home_only, {"/usr/bin", false, std::nullopt}).folder,
            "/home/bo/.local/share/Moralix/MX/");
}

TEST(DataFolder, SystemPrefixes) {
  EXPECT_TRUE(IsInstalledUnderSystemPrefix("/usr/local/bin"));
  EXPECT_TRUE(IsInstalledUnderSystemPrefix("/app/bin"));
  EXPECT_TRUE(IsInstalledUnderSystemPrefix("C:/Program Files (x86)/Moralix"));
  EXPECT_FALSE(IsInstalledUnderSystemPrefix("/usrlocal/bin"));
  EXPECT_FALSE(IsInstalledUnderSystemPrefix("/home/ann/bin"));
}

}  // namespace
}  // namespace mx
