#include "collector/collection_path.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "fixtures.h"

namespace mx {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteText;

class CollectionPathTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  CollectionFolders folders_{folder_ / "data", folder_ / "Desktop/Dropbox/MX"};
};

TEST_F(CollectionPathTest, ResolvesBoxTexts) {
  const fs::path data = folders_.data_folder;
  struct Case {
    std::string box;
    fs::path expected;
  };
  const Case cases[] = {
      {"Period 3", data / "Period 3.mxo"},
      {"  Data  ", data / "Data.mxo"},
      {"ab", data / "ab.mxo"},
      {".mx", data / ".mx.mxo"},
      {"class.MXO", data / "class.MXO"},
      {"/srv/classes/Term 1.MXO", "/srv/classes/Term 1.MXO"},
      {"/srv/classes/Term 1", "/srv/classes/Term 1.mxo"},
      {"[cloud] Shared", folders_.cloud_folder / "Shared.mxo"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveCollectionPath(c.box, folders_), c.expected) << c.box;
  }
  EXPECT_EQ(ResolveCollectionPath("   ", folders_), std::nullopt);
  EXPECT_EQ(std::string(kEmptyCollectionBoxMessage),
            "Type a filename ending in \".mxo\" in the SCORE COLLECTION box!");
}

TEST_F(CollectionPathTest, ANameInOtherLetterCaseFindsTheExistingFile) {
  WriteText(folder_ / "Classes/Term One/Period3.MXO", "");
  std::string listed = ((folder_ / "classes/term one/period3.mxo").string());
  EXPECT_EQ(ResolveCollectionPath(listed, folders_), folder_ / "Classes/Term One/Period3.MXO");
  // A new collection keeps the spelling it was given.
  EXPECT_EQ(ResolveCollectionPath((folder_ / "classes/New").string(), folders_),
            folder_ / "Classes/New.mxo");
}

TEST_F(CollectionPathTest, FillsTheListFromEveryFolderOnce) {
  WriteText(folders_.data_folder / "Data.mxo", "");
  WriteText(folders_.data_folder / "b.mxo", "");
  WriteText(folders_.data_folder / "notes.txt", "");
  WriteText(folder_ / "Term2/Class.MXO", "");
  WriteText(folder_ / "Term1/old.mxo", "");
  WriteText(folders_.cloud_folder / "Shared.mxo", "");
  WriteText(folders_.cloud_folder / "Moratally.ini", "");

  std::string term1 = (folder_ / "Term1").string();
  std::string term2 = (folder_ / "Term2").string();
  CollectionList list = FillCollectionList("[cloud] Shared", folders_, term2, term1);
  EXPECT_EQ(list.box_text, "[cloud] Shared.mxo");
  EXPECT_EQ(list.entries,
            (std::vector<std::string>{
                "b.mxo", "data.mxo", ToLowerAscii((folder_ / "Term2/Class.MXO").string()),
                ToLowerAscii((folder_ / "Term1/old.mxo").string()), "[cloud] Shared.mxo"}));
  // "Datapath1" equal to "Datapath2" is listed once; a full path in the cloud folder is shown
  // in its "[cloud] " form.
  list =
      FillCollectionList((folders_.cloud_folder / "Shared.mxo").string(), folders_, term2, term2);
  EXPECT_EQ(list.box_text, "[cloud] Shared.mxo");
  EXPECT_EQ(list.entries.size(), 4u);
  EXPECT_EQ(FillCollectionList("Period 3", folders_, "", "").box_text, "Period 3.mxo");
}

TEST_F(CollectionPathTest, OpenDialogChoicesAndTheCommandLine) {
  EXPECT_EQ(OpenDialogStartFolder("Data.mxo", folders_), folders_.data_folder);
  EXPECT_EQ(OpenDialogStartFolder("/srv/classes/x.mxo", folders_), fs::path("/srv/classes/"));
  EXPECT_EQ(OpenDialogStartFolder("[cloud] x.mxo", folders_), folders_.cloud_folder / "");

  std::string in_data = (folders_.data_folder / "Data.mxo").string();
  std::optional<ChosenCollection> chosen = ChooseOpenedCollection(in_data, folders_, "");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->box_text, "Data.mxo");
  EXPECT_FALSE(chosen->new_datapath);

  chosen = ChooseOpenedCollection("/srv/classes/Term.mxo.bak", folders_, "");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->box_text, "/srv/classes/Term.mxo");
  EXPECT_EQ(chosen->new_datapath, "/srv/classes");
  chosen = ChooseOpenedCollection("/srv/classes/Term", folders_, "/srv/classes/");
  EXPECT_EQ(chosen->box_text, "/srv/classes/Term.mxo");
  EXPECT_FALSE(chosen->new_datapath);  // already "Datapath2"
  EXPECT_FALSE(ChooseOpenedCollection(".mxo", folders_, ""));
  EXPECT_FALSE(ChooseOpenedCollection("", folders_, ""));

  EXPECT_FALSE(CollectionFromCommandLine("mxo", folders_, "", ""));
  EXPECT_FALSE(CollectionFromCommandLine("/srv/set.MC2", folders_, "", ""));
  chosen = CollectionFromCommandLine("/srv/a/Class.MXO", folders_, "", "/srv/b");
  EXPECT_EQ(chosen->box_text, "/srv/a/Class.MXO");
  EXPECT_EQ(chosen->new_datapath, "/srv/a");
  chosen = CollectionFromCommandLine("/srv/b/Class.mxo", folders_, "/srv/a", "/srv/b");
  EXPECT_FALSE(chosen->new_datapath);
  chosen = CollectionFromCommandLine(in_data, folders_, "", "");
  EXPECT_EQ(chosen->box_text, "Data.mxo");
}

}  // namespace
}  // namespace mx
