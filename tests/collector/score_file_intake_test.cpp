#include "collector/score_file_intake.h"

#include <gtest/gtest.h>

#include "fixtures.h"

namespace mx {
namespace {

using testing::ReadText;
using testing::Record;
using testing::ScoreByte;
using testing::ScoreText;
using testing::TempFolder;
using testing::WriteText;

class IntakeTest : public ::testing::Test {
 protected:
  ScoreFileIntake RecordFile(const std::vector<Record>& records,
                             ReadMode mode = ReadMode::kRecord) {
    WriteText(score_file_, ScoreText(records));
    return ReadScoreFileIntoCollections(score_file_, mode, collection_, temp_ini_);
  }
  std::string Scores(const std::string& name) {
    return ProfileFile(collection_).ReadString(kNamesSection, name, "<none>");
  }

  TempFolder folder_;
  std::filesystem::path score_file_ = folder_ / "drive/MX/Score.mx";
  std::filesystem::path collection_ = folder_ / "Data.mxo";
  std::filesystem::path temp_ini_ = folder_ / "Temp.ini";
};

TEST_F(IntakeTest, RecordingLaysOutTheCollectionAndTempIni) {
  ScoreFileIntake intake = RecordFile({{"Lee", "Ann", "Intro 01: Arguments", 84},
                                       {"Lee", "Ann", "Logic", 70},
                                       {"Brown", "Bob", "Logic", 100}});
  EXPECT_EQ(intake.status, ScoreFileStatus::kRead);
  EXPECT_EQ(intake.lines_read, 3);
  EXPECT_TRUE(IntakeMessages(intake).empty());
  const std::string expected =
      "[Misc]\r\n"
      "Number of sets=2\r\n"
      "Version=1\r\n"
      "Number of people=2\r\n"
      "[Sets]\r\n"
      "Intro 01: Arguments=1\r\n"
      "Logic=2\r\n"
      "[Nums]\r\n"
      "1=Intro 01: Arguments\r\n"
      "2=Logic\r\n"
      "[Names]\r\n"
      "Lee Ann=" +
      ScoreByte(84) + ScoreByte(70) +
      "\r\n"
      "Brown Bob=!" +
      ScoreByte(100) +
      "\r\n"
      "[SS]\r\n"
      "1=Lee Ann\r\n"
      "2=Brown Bob\r\n";
  EXPECT_EQ(ReadText(collection_), expected);
  // Temp.ini has the same layout plus the translated mask: no selection, so all selected.
  EXPECT_EQ(ReadText(temp_ini_),
            "[Misc]\r\nNumber of sets=2\r\nVersion=1\r\nNumber of people=2\r\nS=11\r\n" +
                expected.substr(expected.find("[Sets]")));
}

TEST_F(IntakeTest, RecordingTheSameFileTwiceChangesNothing) {
  // Each student's own score file, recorded in turn and then again.
  std::vector<Record> ann = {{"Lee", "Ann", "Logic", 70}, {"Lee", "Ann", "Ethics", 75}};
  std::vector<Record> bob = {{"Brown", "Bob", "Ethics", 40}, {"Brown", "Bob", "Logic", 0}};
  RecordFile(ann);
  RecordFile(bob);
  std::string first = ReadText(collection_);
  RecordFile(ann);
  RecordFile(bob);
  EXPECT_EQ(ReadText(collection_), first);
}

TEST_F(IntakeTest, KeepsTheBestScoreOfEachStudentAndExercise) {
  struct Case {
    int stored;    // -1: no score yet
    int recorded;  // -1: a score text that is not a number; 101: above what the tutor writes
    int kept;
  };
  const Case cases[] = {{70, 50, 70}, {70, 70, 70}, {70, 90, 90},  {-1, 0, 0},    {0, 0, 0},
                        {-1, -1, -1}, {60, -1, 60}, {40, 101, 40}, {-1, 100, 100}};
  for (const Case& c : cases) {
    std::filesystem::remove(collection_);
    // A first exercise, so that the tested column is the second character.
    std::vector<Record> records = {{"Lee", "Ann", "First", 10}};
    if (c.stored >= 0) records.push_back({"Lee", "Ann", "Logic", c.stored});
    RecordFile(records);
    std::string score = c.recorded == -1 ? "x" : std::to_string(c.recorded);
    WriteText(score_file_, testing::SignedLine("Lee Ann: Logic = " + score) + "\r\n");
    ReadScoreFileIntoCollections(score_file_, ReadMode::kRecord, collection_, temp_ini_);
    EXPECT_EQ(StoredScore(Scores("Lee Ann"), 2), c.kept) << c.stored << " then " << c.recorded;
    EXPECT_EQ(ProfileFile(collection_).ReadString(kNumsSection, "2"), "Logic");
  }
}

TEST_F(IntakeTest, AMultiStudentFileRecordedTwiceKeepsItsScores) {
  std::vector<Record> records = {{"Lee", "Ann", "Logic", 70}, {"Brown", "Bob", "Ethics", 40}};
  RecordFile(records);
  RecordFile(records);
  // Only padding may differ: Lee Ann was added before the second column existed.
  EXPECT_EQ(Scores("Lee Ann"), ScoreByte(70) + "!");
  EXPECT_EQ(Scores("Brown Bob"), "!" + ScoreByte(40));
}

TEST_F(IntakeTest, PadsScoreStringsToTheNumberOfColumns) {
  RecordFile({{"Lee", "Ann", "A", 10}});
  RecordFile({{"Brown", "Bob", "B", 20}, {"Brown", "Bob", "C", 30}});
  EXPECT_EQ(Scores("Lee Ann"), ScoreByte(10));  // not touched yet
  EXPECT_EQ(Scores("Brown Bob"), "!" + ScoreByte(20) + ScoreByte(30));
  RecordFile({{"Lee", "Ann", "A", 5}, {"Cruz", "Cy", "A", 0}});
  EXPECT_EQ(Scores("Lee Ann"), ScoreByte(10) + "!!");  // padded when merged again
  EXPECT_EQ(Scores("Cruz Cy"), ScoreByte(0) + "!!");   // a new student gets N characters
}

TEST_F(IntakeTest, NamesDifferingOnlyInCaseAreOneStudent) {
  RecordFile({{"Lee", "Ann", "A", 10}, {"LEE", "ANN", "A", 60}, {"lee", "ann", "B", 30}});
  ProfileDocument doc = ProfileFile(collection_).Load();
  EXPECT_EQ(doc.ReadKeys(kNamesSection), std::vector<std::string>{"Lee Ann"});
  EXPECT_EQ(doc.ReadKeys(kPeopleSection), std::vector<std::string>{"1"});
  EXPECT_EQ(Scores("lee ann"), ScoreByte(60) + ScoreByte(30));
}

TEST_F(IntakeTest, ReportsFakedLinesAndCountsEveryLine) {
  std::string text = ScoreText({{"Lee", "Ann", "Logic", 70}, {"Lee", "Ann", "Ethics", 72}});
  text.replace(text.find("= 72"), 4, "= 92");
  text += "short\r\n" + text.substr(text.find("\r\n") + 2);  // the faked line again
  WriteText(score_file_, text);
  ScoreFileIntake intake =
      ReadScoreFileIntoCollections(score_file_, ReadMode::kRecord, collection_, temp_ini_);
  EXPECT_EQ(intake.lines_read, 4);
  ASSERT_EQ(intake.faked.size(), 1u);
  std::vector<std::string> messages = IntakeMessages(intake);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "These scores are faked (or perhaps miswritten to the disk):\n\n" +
                             intake.faked[0] + "\n");
  EXPECT_EQ(ProfileFile(collection_).ReadKeys(kSetsSection), std::vector<std::string>{"Logic"});
}

TEST_F(IntakeTest, ViewModeRebuildsOnlyTempIni) {
  RecordFile({{"Lee", "Ann", "Logic", 70}});
  std::string collection = ReadText(collection_);
  WriteText(temp_ini_, "[Names]\r\nOld Student=d\r\n");
  RecordFile({{"Brown", "Bob", "Ethics", 40}}, ReadMode::kView);
  EXPECT_EQ(ReadText(collection_), collection);
  ProfileDocument temp = ProfileFile(temp_ini_).Load();
  EXPECT_EQ(temp.ReadKeys(kNamesSection), std::vector<std::string>{"Brown Bob"});
  EXPECT_EQ(temp.ReadString(kNumsSection, "1"), "Ethics");
}

TEST_F(IntakeTest, AMissingOrUnreadableScoreFileTouchesNothingButTempIni) {
  RecordFile({{"Lee", "Ann", "Logic", 70}});
  std::string collection = ReadText(collection_);
  ScoreFileIntake missing = ReadScoreFileIntoCollections(folder_ / "none/Score.mx",
                                                         ReadMode::kRecord, collection_, temp_ini_);
  EXPECT_EQ(missing.status, ScoreFileStatus::kMissing);
  EXPECT_FALSE(std::filesystem::exists(temp_ini_));
  ScoreFileIntake unreadable =
      ReadScoreFileIntoCollections(folder_.path(), ReadMode::kRecord, collection_, temp_ini_);
  EXPECT_EQ(unreadable.status, ScoreFileStatus::kUnreadable);
  EXPECT_EQ(ReadText(collection_), collection);
}

TEST_F(IntakeTest, TranslatesTheSelectionMaskByTitle) {
  RecordFile({{"Lee", "Ann", "A", 1},
              {"Lee", "Ann", "B", 2},
              {"Lee", "Ann", "C", 3},
              {"Lee", "Ann", "D", 4}});
  // Columns A=1 B=2 C=3 D=4; the mask is shorter than the columns: D counts as selected.
  ASSERT_TRUE(ProfileFile(collection_).WriteString(kMiscSection, kSelectionMaskKey, "010"));
  RecordFile({{"Brown", "Bob", "D", 5},
              {"Brown", "Bob", "C", 6},
              {"Brown", "Bob", "B", 7},
              {"Brown", "Bob", "E", 8}},
             ReadMode::kView);
  // Temp.ini columns: D=1 C=2 B=3 E=4.
  EXPECT_EQ(ProfileFile(temp_ini_).ReadString(kMiscSection, kSelectionMaskKey), "1010");
}

TEST_F(IntakeTest, TitlesThatCannotBeKeysAreStoredWithoutBreakingTheFile) {
  RecordFile({{"Lee", "Ann", "Unit 2: Kant = Duty", 84}, {"Lee", "Ann", "[Draft] Logic", 60}});
  RecordFile({{"Lee", "Ann", "Unit 2: Kant = Duty", 90}});
  ProfileDocument doc = ProfileFile(collection_).Load();
  EXPECT_EQ(doc.ReadKeys(kSetsSection),
            (std::vector<std::string>{"Unit 2: Kant - Duty", "(Draft] Logic"}));
  EXPECT_EQ(doc.ReadSections(), (std::vector<std::string>{"Misc", "Sets", "Nums", "Names", "SS"}));
  EXPECT_EQ(Scores("Lee Ann"), ScoreByte(90) + ScoreByte(60));
}

TEST_F(IntakeTest, ALineWithoutAStudentNameIsRefusedWithAMessage) {
  // A genuine line without ":" parses with an empty student name.
  WriteText(score_file_, ScoreText({{"Lee", "Ann", "Logic", 5}}) +
                             testing::SignedLine("Just a title = 50") + "\r\n");
  ScoreFileIntake intake =
      ReadScoreFileIntoCollections(score_file_, ReadMode::kRecord, collection_, temp_ini_);
  ASSERT_EQ(intake.refusals.size(), 1u);
  EXPECT_EQ(intake.refusals[0],
            "A score collection cannot hold the student name \"\", so the scores of exercise "
            "\"Just a title\" under that name were not recorded.");
  EXPECT_EQ(ProfileFile(collection_).ReadKeys(kNamesSection), std::vector<std::string>{"Lee Ann"});
}

// A collection at the limit of 250 exercises and 250 numbered students (some erased).
void WriteFullCollection(const std::filesystem::path& path) {
  ProfileDocument doc;
  doc.WriteString(kMiscSection, kNumberOfSetsKey, "250");
  doc.WriteString(kMiscSection, kNumberOfPeopleKey, "250");
  for (int i = 1; i <= 250; ++i) {
    doc.WriteString(kSetsSection, "Exercise " + std::to_string(i), std::to_string(i));
    doc.WriteString(kNumsSection, std::to_string(i), "Exercise " + std::to_string(i));
  }
  for (int i = 1; i <= 240; ++i) {  // ten students were erased
    std::string name = "Student S" + std::to_string(i);
    doc.WriteString(kNamesSection, name, std::string(250, '!'));
    doc.WriteString(kPeopleSection, std::to_string(i), name);
  }
  ASSERT_TRUE(WriteFileAtomically(path, doc.Serialize()));
}

TEST_F(IntakeTest, AFullCollectionRefusesA251stExerciseOrStudent) {
  WriteFullCollection(collection_);
  ScoreFileIntake intake = RecordFile({{"Student", "S7", "Exercise 3", 80},
                                       {"Student", "S7", "New Exercise", 90},
                                       {"New", "Kid", "Exercise 3", 70},
                                       {"New", "Kid", "Exercise 4", 75}});
  EXPECT_EQ(intake.refusals,
            (std::vector<std::string>{
                "Data.mxo already holds 250 exercises, the most a score collection can hold, "
                "so the scores of exercise \"New Exercise\" were not recorded.",
                "Data.mxo already holds 250 students (erased students included), the most a "
                "score collection can hold, so the scores of New Kid were not recorded."}));
  std::vector<std::string> messages = IntakeMessages(intake);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], intake.refusals[0] + "\n" + intake.refusals[1] + "\n");

  ProfileDocument doc = ProfileFile(collection_).Load();
  EXPECT_EQ(ReadCollectionCount(doc, kNumberOfSetsKey), 250);
  EXPECT_EQ(ReadCollectionCount(doc, kNumberOfPeopleKey), 250);
  EXPECT_FALSE(doc.HasKey(kSetsSection, "New Exercise"));
  EXPECT_FALSE(doc.HasKey(kNamesSection, "New Kid"));
  EXPECT_FALSE(doc.HasKey(kPeopleSection, "251"));
  // The line for an exercise and student already there is recorded.
  EXPECT_EQ(StoredScore(doc.ReadString(kNamesSection, "Student S7"), 3), 80);
  // Temp.ini, which starts empty, takes everything.
  EXPECT_TRUE(ProfileFile(temp_ini_).HasKey(kNamesSection, "New Kid"));
}

TEST_F(IntakeTest, AnUnwritableCollectionIsReported) {
  ScoreFileIntake intake = [&] {
    WriteText(score_file_, ScoreText({{"Lee", "Ann", "Logic", 70}}));
    return ReadScoreFileIntoCollections(score_file_, ReadMode::kRecord,
                                        folder_ / "no such folder/Data.mxo", temp_ini_);
  }();
  ASSERT_EQ(IntakeMessages(intake).size(), 1u);
  EXPECT_EQ(IntakeMessages(intake)[0], "Sorry, but I couldn't save the scores in " +
                                           (folder_ / "no such folder/Data.mxo").string() +
                                           ": its folder does not exist.");
  EXPECT_TRUE(ProfileFile(temp_ini_).HasKey(kNamesSection, "Lee Ann"));
}

}  // namespace
}  // namespace mx
