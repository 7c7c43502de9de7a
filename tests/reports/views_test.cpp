#include "reports/views.h"

#include <gtest/gtest.h>

#include "../collector/fixtures.h"

namespace mx {
namespace {

namespace fs = std::filesystem;
using testing::ScoreByte;
using testing::ScoreText;
using testing::TempFolder;
using testing::WriteText;

class ViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Columns A B C D E; Lee Ann has A=90 B=60 C=0 D=80; E has no score.
    WriteText(files_.collection, "[Misc]\r\nNumber of sets=5\r\nNumber of people=3\r\nS=111" +
                                     std::string(247, '0') +
                                     "\r\n"
                                     "[Sets]\r\nA=1\r\nB=2\r\nC=3\r\nD=4\r\nE=5\r\n"
                                     "[Nums]\r\n1=A\r\n2=B\r\n3=C\r\n4=D\r\n5=E\r\n"
                                     "[Names]\r\nLee Ann=" +
                                     ScoreByte(90) + ScoreByte(60) + ScoreByte(0) + ScoreByte(80) +
                                     "!\r\n"
                                     "mcdonald ann=!!!" +
                                     ScoreByte(75) +
                                     "\r\n"
                                     "o'brien tom=\r\n"
                                     "[SS]\r\n1=Lee Ann\r\n2=mcdonald ann\r\n3=o'brien tom\r\n");
    // The last score file read selects its column F (not in the collection) and A.
    WriteText(files_.temp_ini,
              "[Misc]\r\nNumber of sets=2\r\nS=11\r\n[Sets]\r\nF=1\r\nA=2\r\n"
              "[Nums]\r\n1=F\r\n2=A\r\n");
  }
  ExerciseSelection Selected(std::initializer_list<int> columns) {
    ExerciseSelection selection;
    for (int c : columns) selection.flags[static_cast<std::size_t>(c) - 1] = true;
    selection.count = selection.CountFlags();
    return selection;
  }

  TempFolder folder_;
  ViewFiles files_{folder_ / "Data.mxo", folder_ / "Temp.ini"};
};

TEST_F(ViewsTest, AStudentWithASelectionCountsSelectedExercisesNotDoneAsZero) {
  StudentView view = ShowStudent(ViewSource::kCollection, files_, "Lee Ann", Selected({1, 2, 3}));
  // C scored 0 is listed but not done; D is not selected; F comes from Temp.ini's selection.
  EXPECT_EQ(view.exercises, (std::vector<std::string>{"A = 90", "B = 60", "C = 0", "F = 0"}));
  EXPECT_EQ(view.done, 2);
  EXPECT_EQ(view.sum, 150);
  EXPECT_EQ(view.heading, "2 of 3 selected exercises done at 50.00 average  -  Lee Ann");
  EXPECT_EQ(view.exercise_title, "4 exercises");
}

TEST_F(ViewsTest, AStudentWithoutASelectionListsTheExercisesDone) {
  StudentView view = ShowStudent(ViewSource::kCollection, files_, "McDonald Ann", {});
  EXPECT_EQ(view.exercises, std::vector<std::string>{"D = 75"});
  EXPECT_EQ(view.heading, "1 exercise done at 75.00 average  -  McDonald Ann");
  view = ShowStudent(ViewSource::kCollection, files_, "Lee Ann", {});
  EXPECT_EQ(view.exercises, (std::vector<std::string>{"A = 90", "B = 60", "D = 80"}));
  EXPECT_EQ(view.heading, "3 exercises done at 76.66 average  -  Lee Ann");
  view = ShowStudent(ViewSource::kCollection, files_, "O'Brien Tom", {});
  EXPECT_TRUE(view.exercises.empty());
  EXPECT_EQ(view.heading, "No selected exercises done   -  O'Brien Tom");
}

TEST_F(ViewsTest, TheCollectionViewListsNamesInDisplayFormAndSelectedExercises) {
  ViewLists all = ShowCurrentView(ViewSource::kCollection, std::nullopt, files_, {});
  EXPECT_EQ(all.students, (std::vector<std::string>{"Lee Ann", "McDonald Ann", "O'Brien Tom"}));
  EXPECT_EQ(all.exercises, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(all.student_title, "3 names");
  EXPECT_EQ(all.exercise_title, "5 exercises");
  EXPECT_FALSE(all.selection.active());  // the stored mask does not switch a selection on
  EXPECT_FALSE(all.heading);

  // An active selection takes its flags from the collection's mask.
  ViewLists selected =
      ShowCurrentView(ViewSource::kCollection, std::nullopt, files_, Selected({5}));
  EXPECT_EQ(selected.selection.count, 3);
  EXPECT_EQ(selected.exercises, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(selected.exercise_title, "3 exercises");
}

TEST_F(ViewsTest, TheScoreFileViewReadsTheFileAndShowsALoneStudent) {
  fs::path score_file = folder_ / "MX/Score.mx";
  WriteText(score_file, ScoreText({{"Cruz", "Cy", "Logic", 80}, {"Cruz", "Cy", "Ethics", 0}}));
  ViewLists one = ShowCurrentView(ViewSource::kScoreFile, score_file, files_, {});
  EXPECT_EQ(one.students, std::vector<std::string>{"Cruz Cy"});
  ASSERT_TRUE(one.student);
  EXPECT_EQ(one.exercises, std::vector<std::string>{"Logic = 80"});
  EXPECT_EQ(one.heading, "1 exercise done at 80.00 average  -  Cruz Cy");
  EXPECT_TRUE(one.messages.empty());

  std::string text = ScoreText({{"Cruz", "Cy", "Logic", 80}, {"Dee", "Dan", "Logic", 72}});
  text.replace(text.find("= 72"), 4, "= 92");
  WriteText(score_file, text + ScoreText({{"Abel", "Al", "Zen", 50}}));
  ViewLists two = ShowCurrentView(ViewSource::kScoreFile, score_file, files_, {});
  EXPECT_EQ(two.students, (std::vector<std::string>{"Abel Al", "Cruz Cy"}));
  EXPECT_EQ(two.exercises, (std::vector<std::string>{"Logic", "Zen"}));
  EXPECT_FALSE(two.student);
  EXPECT_FALSE(two.heading);
  ASSERT_EQ(two.messages.size(), 1u);

  ViewLists none = ShowCurrentView(ViewSource::kScoreFile, std::nullopt, files_, {});
  EXPECT_EQ(none.heading, "No SCORE file");
  EXPECT_TRUE(none.students.empty() && none.exercises.empty());
  EXPECT_EQ(none.student_title, "Students");
  EXPECT_EQ(none.exercise_title, "Exercises");
  ViewLists unreadable = ShowCurrentView(ViewSource::kScoreFile, folder_.path(), files_, {});
  EXPECT_EQ(unreadable.heading, "I can't read the files!");
}

TEST_F(ViewsTest, TheScoreFileViewShowsOnlySelectedExercisesWhileASelectionIsActive) {
  fs::path score_file = folder_ / "MX/Score.mx";
  WriteText(score_file,
            ScoreText({{"Cruz", "Cy", "B", 80}, {"Cruz", "Cy", "A", 70}, {"Dee", "Dan", "D", 60}}));
  ViewLists lists = ShowCurrentView(ViewSource::kScoreFile, score_file, files_, Selected({1}));
  // The collection's mask selects A, B and C; the file has B, A and D.
  EXPECT_EQ(lists.exercises, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(lists.selection.count, 3);
}

}  // namespace
}  // namespace mx
