// The cloud folder, conflicted copies and the tutor's Sync now.
#include <gtest/gtest.h>

#include <fstream>

#include "common/file_io.h"
#include "online/cloud_folder.h"
#include "shell/cloud_sync_now.h"
#include "online/conflicted_copies.h"
#include "temp_folder.h"

namespace mx {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Parent folders are created first so fixtures can sit in nested places such as Dropbox/MX, and
// binary mode keeps the "\r\n" line ends exactly as given.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// An absent or unreadable file reads as "<missing>", which matches none of the score records
// checked below.
std::string Read(const fs::path& file) {
  return ReadWholeFile(file, kMaxScoreFileBytes).value_or("<missing>");
}

TEST(CloudFolder, FirstExistingOfDesktopHomeAndPicked) {
  TempFolder home;
  CloudFolderPlaces places{home / "Desktop", home.path(), home / ".config/Moralix"};
  // With no Dropbox folder on the Desktop or in the home folder and nothing picked, there is no
  // cloud folder.
  EXPECT_FALSE(FindCloudFolder(places));

  fs::path picked = home / "Nextcloud";
  fs::create_directories(picked);
  ASSERT_TRUE(RememberPickedCloudFolder(places.config_folder, picked));
  EXPECT_EQ(FindCloudFolder(places), picked);
  EXPECT_EQ(PickedCloudFolder(places.config_folder), picked);

  // Each step here overrides the one before: a Dropbox folder in the home folder beats the picked
  // folder, and one on the Desktop beats both.
  fs::create_directories(home / "Dropbox");
  EXPECT_EQ(FindCloudFolder(places), home / "Dropbox");
  fs::create_directories(home / "Desktop/Dropbox");
  EXPECT_EQ(FindCloudFolder(places), home / "Desktop/Dropbox");

  // A picked folder that has gone away is no cloud folder; forgetting it removes the file.
  fs::remove_all(home / "Desktop/Dropbox");
  fs::remove_all(home / "Dropbox");
  fs::remove_all(picked);
  EXPECT_FALSE(FindCloudFolder(places));
  // Remembering an empty path is how the pick is forgotten; afterwards PickedCloudFolder returns
  // nothing.
  ASSERT_TRUE(RememberPickedCloudFolder(places.config_folder, {}));
  EXPECT_FALSE(PickedCloudFolder(places.config_folder));
}

TEST(CloudFolder, DesktopFromUserDirs) {
  // "$HOME" in the value is replaced by the home folder that is passed in, an absolute value is
  // kept as it is, and text with no XDG_DESKTOP_DIR line gives no desktop.
  EXPECT_EQ(DesktopFromUserDirs("# x\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "/home/a"),
            fs::path("/home/a/Schreibtisch"));
  EXPECT_EQ(DesktopFromUserDirs("XDG_DESKTOP_DIR=\"/data/desk\"", "/home/a"),
            fs::path("/data/desk"));
  EXPECT_FALSE(DesktopFromUserDirs("XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/a"));
}

TEST(ConflictedCopies, RecognisesTheNamingStyles) {
  struct Case {
    const char* name;
    const char* original;  // nullptr: no conflicted copy
  };
  // Both naming styles are covered: a "(... conflicted copy ...)" note before the extension, with
  // or without an owner or a time, and a ".sync-conflict-..." suffix. A name that is only the
  // suffix has no original.
  const Case cases[] = {
      {"Score (conflicted copy 2026-12-12).mx", "Score.mx"},
      {"Score (Ann's conflicted copy 2026-12-12).mx", "Score.mx"},
      {"Score (conflicted copy 2026-12-12 101010).mx", "Score.mx"},
      {"Score.sync-conflict-20261212-101010-ABCDEFG.mx", "Score.mx"},
      {"Data (conflicted copy 2026-12-12).mxo", "Data.mxo"},
      {"Data.sync-conflict-20261212-101010-ABCDEFG.mxo", "Data.mxo"},
      {"Score.mx", nullptr},
      {"Score copy.mx", nullptr},
      {".sync-conflict-20261212-101010-ABCDEFG.mx", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> original = ConflictedCopyOriginal(c.name);
    if (c.original == nullptr) {
      EXPECT_FALSE(original) << c.name;
    } else {
      EXPECT_EQ(original.value_or("<none>"), c.original) << c.name;
    }
  }
}

// Four distinct "\r\n"-terminated records, so after a merge the presence of each one shows that
// nothing was lost.
const std::string kA = "AAAA1 Doe Jane: Exercise A = 90\r\n";
const std::string kB = "BBBB2 Doe Jane: Exercise B = 80\r\n";
const std::string kC = "CCCC3 Doe Jane: Exercise C = 70\r\n";
const std::string kD = "DDDD4 Doe Jane: Exercise D = 60\r\n";

// Local Score.mx holds A, the cloud copy holds A+B, one conflicted copy A+C and the other D. After
// syncing, both score files must hold all four records. merged_copies counts the two score copies
// only, not the .mxo copy.
TEST(SyncTutorFiles, MergesConflictedCopiesOfBothStylesWithNothingLost) {
  TempFolder root;
  fs::path data = root / "data";
  fs::path cloud = root / "Dropbox";
  fs::path cloud_data = cloud / "MX";
  Write(data / "Score.mx", kA);
  Write(data / "MX.ini", "[MX]\r\nFirst name=Jane\r\n");
  Write(cloud_data / "Score.mx", kA + kB);
  Write(cloud_data / "Score (conflicted copy 2026-12-12).mx", kA + kC);
  Write(cloud_data / "Score.sync-conflict-20261212-101010-ABCDEFG.mx", kD);
  Write(cloud_data / "Data (conflicted copy 2026-12-12).mxo", "[Names]\r\n");

  TutorSyncResult result = SyncTutorFiles(data / "MX.ini", data / "Score.mx", cloud);
  EXPECT_FALSE(result.failed);
  EXPECT_FALSE(result.local_unreadable);
  EXPECT_EQ(result.merged_copies, 2);
  EXPECT_TRUE(result.kept_copies.empty());

  for (const fs::path& file : {data / "Score.mx", cloud_data / "Score.mx"}) {
    std::string text = Read(file);
    for (const std::string& record : {kA, kB, kC, kD}) {
      EXPECT_NE(text.find(record), std::string::npos) << file << " lacks " << record;
    }
  }
  EXPECT_FALSE(fs::exists(cloud_data / "Score (conflicted copy 2026-12-12).mx"));
  EXPECT_FALSE(fs::exists(cloud_data / "Score.sync-conflict-20261212-101010-ABCDEFG.mx"));
  // The settings file ends up in the cloud folder with the same content as the local one.
  EXPECT_EQ(Read(cloud_data / "MX.ini"), Read(data / "MX.ini"));
  // A conflicted collection is never merged or removed, only reported.
  EXPECT_EQ(ConflictedCollections(cloud_data),
            std::vector<fs::path>{cloud_data / "Data (conflicted copy 2026-12-12).mxo"});
}

TEST(SyncTutorFiles, KeepsConflictedCopiesWhenTheScoreFileCannotBeRead) {
  TempFolder root;
  fs::path data = root / "data";
  fs::path cloud = root / "Dropbox";
  // A directory at the score file's path makes it unreadable. Sync then reports local_unreadable
  // and merges nothing, leaving the conflicted copy untouched with its content intact.
  fs::create_directories(data / "Score.mx");  // not a file: it cannot be read
  Write(cloud / "MX/Score (conflicted copy 2026-12-12).mx", kC);

  TutorSyncResult result = SyncTutorFiles(data / "MX.ini", data / "Score.mx", cloud);
  EXPECT_TRUE(result.local_unreadable);
  EXPECT_EQ(result.merged_copies, 0);
  EXPECT_EQ(Read(cloud / "MX/Score (conflicted copy 2026-12-12).mx"), kC);
}

}  // namespace
}  // namespace mx
