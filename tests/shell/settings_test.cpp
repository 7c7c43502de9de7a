/*
 * Tests how tutor settings are read from and written to MX.ini in a temporary folder. Loading
 * falls back to defaults without a file and writes nothing, corrects out-of-range numbers, reads
 * numbers as text and clears an over-long name. The start record is checked for a single file
 * creation through a counting file layer, and the cloud sync is checked for copying whichever side
 * is newer by modification time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "common/file_io.h"
#include "counting_os_files.h"
#include "shell/tutor_settings.h"
#include "temp_folder.h"

namespace mx {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void WriteIni(const std::string& body) {
    ASSERT_TRUE(WriteFileAtomically(folder_ / "MX.ini", "[MX]\r\n" + body));
  }
  std::string Ini() { return ReadWholeFile(folder_ / "MX.ini", kMaxScoreFileBytes).value_or(""); }

  testing::TempFolder temp_;
  // A reference into temp_, which is declared first and so is built before it, and lives as long
  // as the fixture.
  const std::filesystem::path& folder_ = temp_.path();
};

TEST_F(SettingsTest, DefaultsWithoutASettingsFile) {
  Settings settings(folder_);
  EXPECT_TRUE(SettingsAreNew(settings));
  TutorSettings loaded = LoadTutorSettings(settings);
  EXPECT_FALSE(loaded.identity.known());
  EXPECT_EQ(loaded.main_font, "Bitstream Vera Serif");
  EXPECT_TRUE(loaded.auto_size);
  EXPECT_FALSE(loaded.finish_music);
  EXPECT_FALSE(loaded.start_music);
  EXPECT_FALSE(loaded.error_sounds);
  EXPECT_TRUE(loaded.balloons);
  EXPECT_TRUE(loaded.fancy_quotes);
  EXPECT_FALSE(loaded.syncing);
  EXPECT_EQ(loaded.auto_check, 2);
  EXPECT_EQ(loaded.check_count, 2);
  EXPECT_TRUE(loaded.del_setup);
  EXPECT_EQ(loaded.toolbar, "1000010011110000000000000000000000000000");
  EXPECT_EQ(loaded.colour_scheme, 1);
  EXPECT_EQ(loaded.saturation, 1);
  EXPECT_EQ(ReadFontHeight(settings, -14), -14);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "MX.ini"));  // reading writes nothing
}

TEST_F(SettingsTest, StoredValuesAndCorrections) {
  WriteIni(
      "first name=Mary\r\nLAST NAME=Smith\r\nMainFont=DejaVu Sans\r\nAutoSize=0\r\nMusic1=1\r\n"
      "Music2=1\r\nNoisy=1\r\nBalloons=0\r\nQuotes=0\r\nSyncing=yes\r\nAutoCheck=7\r\n"
      "CheckCount=-1\r\nDelSetup=0\r\nToolBar=0101\r\nColor=12\r\nSaturation=3\r\n"
      "FontSize=-42\r\n");
  Settings settings(folder_);
  EXPECT_FALSE(SettingsAreNew(settings));
  TutorSettings loaded = LoadTutorSettings(settings);
  // Keys are matched in any case: "first name" and "LAST NAME" are still found.
  EXPECT_EQ(loaded.identity.first, "Mary");
  EXPECT_EQ(loaded.identity.last, "Smith");
  EXPECT_EQ(loaded.main_font, "DejaVu Sans");
  EXPECT_FALSE(loaded.auto_size);
  EXPECT_TRUE(loaded.finish_music);
  EXPECT_TRUE(loaded.start_music);
  EXPECT_TRUE(loaded.error_sounds);
  EXPECT_FALSE(loaded.balloons);
  EXPECT_FALSE(loaded.fancy_quotes);
  EXPECT_FALSE(loaded.syncing);      // only "1" is on
  EXPECT_EQ(loaded.auto_check, 2);   // 7 is out of 1..3
  // The two corrections differ: an out-of-range check count becomes 9, while an out-of-range auto
  // check becomes 2.
  EXPECT_EQ(loaded.check_count, 9);  // -1 is out of 0..9
  EXPECT_FALSE(loaded.del_setup);
  EXPECT_EQ(loaded.toolbar, "0101");
  EXPECT_EQ(loaded.colour_scheme, 1);  // 12 is out of 1..11
  EXPECT_EQ(loaded.saturation, 3);
  // Both -42 and -5 (below) give way to the automatic -14: -42, three times it, yields -14, while
  // -5 yields -7, half of it.
  EXPECT_EQ(ReadFontHeight(settings, -14), -14);  // three times the automatic height
}

TEST_F(SettingsTest, NumbersAndNames) {
  WriteIni(
      "Syncing=1\r\nCheckCount=3x\r\nAutoCheck=x\r\nColor=abc\r\nFontSize=-5\r\n"
      "First name=Abcdefghijk\r\nLast name=Smith\r\n");
  Settings settings(folder_);
  TutorSettings loaded = LoadTutorSettings(settings);
  EXPECT_TRUE(loaded.syncing);
  EXPECT_EQ(loaded.check_count, 3);  // read as text: the leading number counts
  EXPECT_EQ(loaded.auto_check, 2);   // no number: 0, corrected to 2
  EXPECT_EQ(loaded.colour_scheme, 1);
  EXPECT_EQ(ReadFontHeight(settings, -14), -7);
  EXPECT_FALSE(loaded.identity.known());  // an 11-letter first name clears both
  // Unlike the text reading used by LoadTutorSettings, ReadSettingInt returns its default for
  // "abc".
  EXPECT_EQ(settings.ReadSettingInt("Color", 4), 4);
}

TEST_F(SettingsTest, StartRecordIsWrittenWithCrLfInOneRewrite) {
  Settings settings(folder_);
  testing::CountingOsFiles files;
  {
    // File operations made in this scope go to the counter.
    ScopedOsFiles counted(files);
    WriteStartRecord(settings, "/opt/mx/moralix", "/home/a/MX/", "start ES01");
  }
  // Start-up writes the settings file once, and does not wait for the disk.
  EXPECT_EQ(files.new_files, 1);
  EXPECT_EQ(files.synced_files + files.synced_folders, 0);
  EXPECT_EQ(Ini(),
            "[MX]\r\nVersion=20190325\r\nProgram=/opt/mx/moralix\r\nDataPath=/home/a/MX/\r\n"
            "Parms=start ES01\r\n");
  settings.WriteSetting("Quotes", 1);
  EXPECT_EQ(settings.ReadSetting("quotes", ""), "1");
  // SettingsAreNew stays true even after the start record and a setting have been written.
  EXPECT_TRUE(SettingsAreNew(settings));
}

TEST_F(SettingsTest, SyncCopiesTheNewerFile) {
  std::filesystem::path cloud = folder_ / "Dropbox";
  std::filesystem::path local = folder_ / "MX.ini";
  std::filesystem::path cloud_ini = cloud / "MX" / "MX.ini";
  // No cloud folder: nothing happens.
  WriteIni("First name=Local\r\n");
  EXPECT_TRUE(SyncSettingsFile(local, cloud));
  EXPECT_FALSE(std::filesystem::exists(cloud / "MX"));
  // A cloud folder without a copy: the local file goes there.
  std::filesystem::create_directories(cloud);
  EXPECT_TRUE(SyncSettingsFile(local, cloud));
  // The fallbacks differ, so two unreadable files cannot compare equal.
  EXPECT_EQ(ReadWholeFile(cloud_ini, kMaxScoreFileBytes).value_or("1"),
            ReadWholeFile(local, kMaxScoreFileBytes).value_or("2"));
  // A newer cloud copy replaces the local file.
  ASSERT_TRUE(WriteFileAtomically(cloud_ini, "[MX]\r\nFirst name=Cloud\r\n"));
  // Makes the cloud copy five seconds newer than the local file.
  std::filesystem::last_write_time(
      cloud_ini, std::filesystem::last_write_time(local) + std::chrono::seconds(5));
  EXPECT_TRUE(SyncSettingsFile(local, cloud));
  EXPECT_EQ(Settings(folder_).ReadSetting("First name", ""), "Cloud");
  // Equal times: nothing is copied.
  ASSERT_TRUE(WriteFileAtomically(cloud_ini, "[MX]\r\nFirst name=Other\r\n"));
  std::filesystem::last_write_time(cloud_ini, std::filesystem::last_write_time(local));
  EXPECT_TRUE(SyncSettingsFile(local, cloud));
  EXPECT_EQ(Settings(folder_).ReadSetting("First name", ""), "Cloud");
}

}  // namespace
}  // namespace mx
