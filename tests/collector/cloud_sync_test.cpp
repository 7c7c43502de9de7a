#include "collector/cloud_sync.h"

#include <gtest/gtest.h>

#include <chrono>

#include "collector/moratally_settings.h"
#include "fixtures.h"

namespace mx {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::ScriptedPrompts;
using testing::TempFolder;
using testing::WriteText;

TEST(CloudSyncTextTest, FormatsSizesAndTheQuestion) {
  const std::pair<std::uintmax_t, std::string> sizes[] = {
      {0, ". bytes"},      {7, "7. bytes"},          {1024, "1024. bytes"},    {1025, "1. KB"},
      {1536, "1.5 KB"},    {1600, "1.56 KB"},        {1048576, "1024. KB"},    {1048577, "1. MB"},
      {5767168, "5.5 MB"}, {1073741824, "1024. MB"}, {2147483648ull, "2. GB"},
  };
  for (const auto& [bytes, text] : sizes) EXPECT_EQ(FormatFileSize(bytes), text) << bytes;

  EXPECT_EQ(ReplaceOlderQuestion("Data.mxo", "Cloud: 2. KB, 5 March 2019 14:07",
                                 "Local: 1.5 KB, 4 March 2019 09:00"),
            "Replace older version of Data.mxo?\n\r\n\rCloud: 2. KB, 5 March 2019 14:07\n\r"
            "  >>  will overwrite  >>\n\rLocal: 1.5 KB, 4 March 2019 09:00\n\r\n\r"
            "NO will cancel Cloud Sync (but you can still\n\raccess both files from the "
            "score-collection\n\rdrop-down file list).");
}

class CloudSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folders_.cloud_folder);
    fs::create_directories(folders_.data_folder);
  }
  // Writes a file with a modification time some minutes ago.
  void Write(const fs::path& path, const std::string& text, int minutes_ago) {
    WriteText(path, text);
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(minutes_ago));
  }
  fs::path Data(const std::string& name) { return folders_.data_folder / name; }
  fs::path Cloud(const std::string& name) { return folders_.cloud_folder / name; }

  TempFolder folder_;
  CollectionFolders folders_{folder_ / "data", folder_ / "Desktop/Dropbox/MX"};
  ProfileFile settings_{folder_ / "data/Moratally.ini"};
  ScriptedPrompts prompts_;
  CloudSync sync_{true, true};
};

TEST_F(CloudSyncTest, CopiesNewerCollectionsBothWaysKeepingTheirTimes) {
  Write(Data("Class.mxo"), "local newer", 5);
  Write(Cloud("Class.mxo"), "cloud older", 50);
  Write(Cloud("Other.MXO"), "only in the cloud", 30);
  Write(Data("Moratally.ini"), "[Moratally]\r\n", 10);
  Write(Data("Temp.ini"), "not synced", 10);
  Write(Data("notes.txt"), "not synced", 10);
  prompts_.answers = {true};
  RunCloudCopying(folders_, sync_, prompts_, settings_);

  EXPECT_EQ(ReadText(Cloud("Class.mxo")), "local newer");
  EXPECT_EQ(ReadText(Data("Other.MXO")), "only in the cloud");
  EXPECT_EQ(ReadText(Cloud("Moratally.ini")), "[Moratally]\r\n");
  EXPECT_FALSE(fs::exists(Cloud("Temp.ini")));
  EXPECT_FALSE(fs::exists(Cloud("notes.txt")));
  EXPECT_EQ(fs::last_write_time(Cloud("Class.mxo")), fs::last_write_time(Data("Class.mxo")));
  EXPECT_EQ(fs::last_write_time(Data("Other.MXO")), fs::last_write_time(Cloud("Other.MXO")));
  // One question: the older cloud copy of Class.mxo was about to be overwritten.
  ASSERT_EQ(prompts_.questions.size(), 1u);
  EXPECT_EQ(prompts_.questions[0].rfind("Replace older version of Class.mxo?\n\r\n\rLocal: ", 0),
            0u);
  EXPECT_NE(prompts_.questions[0].find("  >>  will overwrite  >>\n\rCloud: 11. bytes, "),
            std::string::npos);
  EXPECT_TRUE(sync_.syncing);
  EXPECT_FALSE(sync_.first_sync);

  // Later copyings ask nothing.
  Write(Data("Class.mxo"), "changed again", 1);
  RunCloudCopying(folders_, sync_, prompts_, settings_);
  EXPECT_EQ(ReadText(Cloud("Class.mxo")), "changed again");
  EXPECT_EQ(prompts_.questions.size(), 1u);
}

TEST_F(CloudSyncTest, LeavesFilesUnchangedSinceTheLastCopyingAlone) {
  Write(Data("Class.mxo"), "v1", 20);
  sync_.first_sync = false;
  RunCloudCopying(folders_, sync_, prompts_, settings_);
  EXPECT_EQ(ReadText(Cloud("Class.mxo")), "v1");
  // The cloud copy is edited and made to look older: the local file has not changed since the
  // last copying, so it does not overwrite the cloud copy.
  Write(Cloud("Class.mxo"), "edited in the cloud", 40);
  RunCloudCopying(folders_, sync_, prompts_, settings_);
  EXPECT_EQ(ReadText(Cloud("Class.mxo")), "edited in the cloud");
  // Once the local file changes it is copied again.
  Write(Data("Class.mxo"), "v2", 1);
  RunCloudCopying(folders_, sync_, prompts_, settings_);
  EXPECT_EQ(ReadText(Cloud("Class.mxo")), "v2");
  EXPECT_TRUE(fs::exists(Data(kSyncRecordFileName)));
}

TEST_F(CloudSyncTest, NoTurnsSyncOffAndCopiesNothingMore) {
  Write(Cloud("A.mxo"), "cloud newer", 5);
  Write(Data("A.mxo"), "local older", 50);
  Write(Cloud("B.mxo"), "cloud only", 5);
  RunCloudCopying(folders_, sync_, prompts_, settings_);
  EXPECT_EQ(prompts_.questions.size(), 1u);
  EXPECT_FALSE(sync_.syncing);
  EXPECT_EQ(settings_.ReadString(kMoratallySection, moratally_keys::kSyncing), "0");
  EXPECT_EQ(ReadText(Data("A.mxo")), "local older");
  EXPECT_FALSE(fs::exists(Data("B.mxo")));
}

TEST_F(CloudSyncTest, WithoutTheDropboxFolderSyncIsTurnedOff) {
  fs::remove_all(folder_ / "Desktop");
  RunCloudCopying(folders_, sync_, prompts_, settings_);
  EXPECT_EQ(prompts_.messages,
            std::vector<std::string>{"Sorry, but for cloud sync to work you need to first set up "
                                     "a special Dropbox folder on your desktop. So I'm turning "
                                     "cloud sync off."});
  EXPECT_FALSE(sync_.syncing);
  EXPECT_EQ(settings_.ReadString(kMoratallySection, moratally_keys::kSyncing), "0");
  // With the Dropbox folder there, the MX folder inside it is created.
  fs::create_directories(folder_ / "Desktop/Dropbox");
  sync_.syncing = true;
  RunCloudCopying(folders_, sync_, prompts_, settings_);
  EXPECT_TRUE(fs::is_directory(folders_.cloud_folder));
}

TEST_F(CloudSyncTest, NamesAConflictedCollectionOnceAndNeverMergesIt) {
  Write(Cloud("Class.mxo"), "[Names]\r\nann smith=d\r\n", 50);
  Write(Cloud("Class (conflicted copy 2026-12-12).mxo"), "[Names]\r\nbob erased=d\r\n", 40);
  RunCloudCopying(folders_, sync_, prompts_, settings_);
  RunCloudCopying(folders_, sync_, prompts_, settings_);
  ASSERT_EQ(prompts_.messages.size(), 1u);
  EXPECT_NE(prompts_.messages[0].find("\"Class (conflicted copy 2026-12-12).mxo\""),
            std::string::npos);
  EXPECT_EQ(ReadText(Data("Class.mxo")), "[Names]\r\nann smith=d\r\n");
  EXPECT_TRUE(fs::exists(Cloud("Class (conflicted copy 2026-12-12).mxo")));
  // Without a cloud folder at all, sync goes off with the message.
  CollectionFolders none{folder_ / "data", {}};
  RunCloudCopying(none, sync_, prompts_, settings_);
  EXPECT_FALSE(sync_.syncing);
}

TEST(MoratallySettingsTest, DefaultsValuesAndStartAndExitKeys) {
  TempFolder folder;
  ProfileFile file(folder / "Moratally.ini");
  EXPECT_TRUE(SyncAtStartup(file));  // first run
  MoratallySettings defaults = LoadMoratallySettings(file, true);
  EXPECT_FALSE(defaults.syncing);
  EXPECT_EQ(defaults.student_disk, "E:\\MX");
  EXPECT_TRUE(defaults.delete_setup);
  EXPECT_EQ(defaults.data_file, "Data.mxo");
  EXPECT_TRUE(defaults.balloons);
  EXPECT_FALSE(defaults.big_window);
  EXPECT_FALSE(defaults.portrait);
  EXPECT_EQ(defaults.datapath1, "");
  EXPECT_TRUE(defaults.all);

  WriteStartupKeys(file, "/opt/mx/moratally", "/home/t/.local/share/Moralix/MX/", "a b");
  EXPECT_EQ(ReadText(folder / "Moratally.ini"),
            "[Moratally]\r\nVersion=20190325\r\nProgram=/opt/mx/moratally\r\n"
            "DataPath=/home/t/.local/share/Moralix/MX/\r\nParms=a b\r\n");
  EXPECT_FALSE(SyncAtStartup(file));
  SaveSwitch(file, moratally_keys::kSyncing, true);
  SaveSwitch(file, moratally_keys::kBalloons, false);
  SaveSwitch(file, moratally_keys::kPortrait, true);
  SaveExitSettings(file, "/media/t/STICK", "[cloud] Shared.mxo", false);
  MoratallySettings loaded = LoadMoratallySettings(file, true);
  EXPECT_TRUE(SyncAtStartup(file));
  EXPECT_TRUE(loaded.syncing);
  EXPECT_FALSE(loaded.balloons);
  EXPECT_TRUE(loaded.portrait);
  EXPECT_EQ(loaded.student_disk, "/media/t/STICK");
  EXPECT_EQ(loaded.data_file, "[cloud] Shared.mxo");
  EXPECT_FALSE(loaded.all);
  EXPECT_FALSE(LoadMoratallySettings(file, false).syncing);  // no Dropbox folder

  WriteText(folder / "MXSetup.exe", "x");
  DeleteLeftoverSetup(folder.path(), loaded);
  EXPECT_FALSE(fs::exists(folder / "MXSetup.exe"));
}

TEST(MoratallySettingsTest, ChoosesTheDataFolder) {
  MoratallyFolderInputs inputs;
  inputs.program_folder = "/media/t/STICK/Moralix";
  inputs.user.home = "/home/t";
  EXPECT_EQ(MoratallyDataFolder(inputs), fs::path("/home/t/.local/share/Moralix/MX/"));
  inputs.program_on_removable_volume = true;
  EXPECT_EQ(MoratallyDataFolder(inputs), fs::path("/media/t/STICK/Moralix/MX/"));
  inputs.user.moralix_data = "/srv/mx";
  EXPECT_EQ(MoratallyDataFolder(inputs), fs::path("/srv/mx/"));
}

}  // namespace
}  // namespace mx
