#include <gtest/gtest.h>

#include "common/data_folder.h"

namespace mx {
namespace {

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
