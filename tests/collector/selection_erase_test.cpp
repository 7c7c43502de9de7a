#include <gtest/gtest.h>

#include "collector/erase_student.h"
#include "collector/score_file_intake.h"
#include "collector/selection.h"
#include "common/text.h"
#include "fixtures.h"

namespace mx {
namespace {

using testing::ReadText;
using testing::ScoreText;
using testing::ScriptedPrompts;
using testing::TempFolder;
using testing::WriteText;

class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Collection columns: A=1 B=2 C=3; Temp.ini (the last score file): C=1 A=2.
    WriteText(
        folder_ / "a.mx",
        ScoreText({{"Lee", "Ann", "A", 10}, {"Lee", "Ann", "B", 20}, {"Lee", "Ann", "C", 30}}));
    ReadScoreFileIntoCollections(folder_ / "a.mx", ReadMode::kRecord, collection_, temp_ini_);
    WriteText(folder_ / "b.mx", ScoreText({{"Brown", "Bob", "C", 5}, {"Brown", "Bob", "A", 6}}));
    ReadScoreFileIntoCollections(folder_ / "b.mx", ReadMode::kView, collection_, temp_ini_);
  }
  std::string Mask(const std::filesystem::path& file) {
    return ProfileFile(file).ReadString(kMiscSection, kSelectionMaskKey, "<none>");
  }

  TempFolder folder_;
  std::filesystem::path collection_ = folder_ / "Data.mxo";
  std::filesystem::path temp_ini_ = folder_ / "Temp.ini";
  ProfileFile collection_file_{collection_};
  ProfileFile temp_file_{temp_ini_};
};

TEST_F(SelectionTest, WritesBothMasksFromTheHighlightedTitles) {
  ExerciseSelection chosen = SelectExercises({"C = 30", "A", "Not there"}, ExerciseSelection{},
                                             ViewSource::kCollection, collection_file_, temp_file_);
  EXPECT_EQ(Mask(collection_), "101" + std::string(247, '0'));
  EXPECT_EQ(Mask(temp_ini_), "11" + std::string(248, '0'));
  EXPECT_EQ(chosen.count, 2);
  EXPECT_TRUE(chosen.flags[0] && !chosen.flags[1] && chosen.flags[2]);

  // In the score-file view the flags follow Temp.ini's columns.
  ExerciseSelection in_file = SelectExercises({"A"}, ExerciseSelection{}, ViewSource::kScoreFile,
                                              collection_file_, temp_file_);
  EXPECT_EQ(in_file.count, 1);
  EXPECT_TRUE(in_file.flags[1]);
}

TEST_F(SelectionTest, NothingHighlightedKeepsThePreviousSelection) {
  ExerciseSelection previous;
  previous.flags[4] = previous.flags[7] = true;
  ExerciseSelection kept =
      SelectExercises({}, previous, ViewSource::kCollection, collection_file_, temp_file_);
  EXPECT_EQ(kept.count, 2);
  EXPECT_EQ(kept.flags, previous.flags);
  EXPECT_EQ(Mask(collection_), "<none>");  // nothing written

  // Highlighted entries that match nothing clear the masks.
  ExerciseSelection none = SelectExercises({"Unknown = 5"}, previous, ViewSource::kCollection,
                                           collection_file_, temp_file_);
  EXPECT_FALSE(none.active());
  EXPECT_EQ(Mask(collection_), "");
}

TEST(SelectionRulesTest, ReloadsTheSelectionFromTheMask) {
  ExerciseSelection active;
  active.count = 3;
  ExerciseSelection reloaded = ReloadSelection(active, "0110");
  EXPECT_EQ(reloaded.count, 2);
  EXPECT_TRUE(reloaded.flags[1] && reloaded.flags[2] && !reloaded.flags[3]);
  // A selection that was not active stays off, with the flags ready.
  ExerciseSelection off = ReloadSelection(ExerciseSelection{}, "0110");
  EXPECT_FALSE(off.active());
  EXPECT_TRUE(off.flags[1]);
  EXPECT_FALSE(ReloadSelection(active, "").active());
  EXPECT_FALSE(ReloadSelection(active, "000").active());

  EXPECT_EQ(TitleOfListEntry("Intro 01: Arguments = 90"), "Intro 01: Arguments");
  EXPECT_EQ(TitleOfListEntry("Logic   "), "Logic");
  EXPECT_EQ(TitleOfListEntry("A = B = 7"), "A");
}

TEST(EraseStudentTest, AsksThenErasesTheExactNameAndKeepsTheNumbering) {
  TempFolder folder;
  std::filesystem::path collection = folder / "Class.mxo";
  WriteText(collection,
            "[Misc]\r\nNumber of sets=1\r\nNumber of people=3\r\n"
            "[Sets]\r\nLogic=1\r\n[Nums]\r\n1=Logic\r\n"
            "[Names]\r\nLee Ann=d\r\nBrown Bob=Z\r\n"
            "[SS]\r\n1=Lee Ann\r\n2=Brown Bob\r\n3=LEE ANN\r\n");
  const std::string before = ReadText(collection);

  ScriptedPrompts prompts;
  EXPECT_EQ(EraseStudent(std::nullopt, collection, prompts), EraseOutcome::kNoStudent);
  EXPECT_EQ(prompts.messages,
            std::vector<std::string>{
                "Highlight the name of the student whose scores you want to erase."});
  EXPECT_EQ(EraseStudent(std::string("Lee Ann"), collection, prompts), EraseOutcome::kDeclined);
  EXPECT_EQ(ReadText(collection), before);
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions[0],
            "Do you want to erase the scores of Lee Ann from score "
            "collection file " +
                ToUpperAscii(collection.string()) + "?");
  EXPECT_EQ(prompts.icons[0], Prompts::Icon::kWarning);

  prompts.answers = {true};
  EXPECT_EQ(EraseStudent(std::string("Lee Ann"), collection, prompts), EraseOutcome::kErased);
  ProfileDocument doc = ProfileFile(collection).Load();
  EXPECT_EQ(doc.ReadKeys(kNamesSection), std::vector<std::string>{"Brown Bob"});
  // The "SS" entry spelt in capitals is not the highlighted name and stays.
  EXPECT_EQ(doc.ReadKeys(kPeopleSection), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(ReadCollectionCount(doc, kNumberOfPeopleKey), 3);

  // The next new student gets number 4, leaving the gap at 1.
  WriteText(folder / "Score.mx", ScoreText({{"Cruz", "Cy", "Logic", 50}}));
  ReadScoreFileIntoCollections(folder / "Score.mx", ReadMode::kRecord, collection,
                               folder / "Temp.ini");
  EXPECT_EQ(ProfileFile(collection).ReadString(kPeopleSection, "4"), "Cruz Cy");
}

}  // namespace
}  // namespace mx
