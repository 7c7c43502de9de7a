#include "tutoring/exercise_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/file_io.h"
#include "fixture_sets.h"

namespace mx {
namespace {

using testing::FixtureSets;
using testing::Pack;

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : run_(fixtures_.Sources(), random_) { run_.SetStudent("Ann", "Lee"); }

  void Collect(Effects effects) {
    for (Effect& e : effects) effects_.push_back(std::move(e));
  }
  void Choose(const std::string& name) {
    ExerciseRun::LoadOutcome outcome = run_.ChooseSet(name);
    ASSERT_EQ(outcome.error, LoadError::kNone) << name;
    Collect(std::move(outcome.effects));
  }
  void Right() { Collect(run_.Answer(run_.right_position())); }
  // A wrong display position: the first that is not the right answer.
  int WrongPosition() const { return run_.right_position() == 1 ? 2 : 1; }
  void Next() { Collect(run_.Next()); }

  // Works through the exercise: readings are passed, problems answered right at once
  // (unscored ones with answer 1).
  void FinishRight(int limit = 500) {
    for (int step = 0; step < limit && run_.loaded(); ++step) {
      if (run_.problem_shown() && run_.still_scoring()) {
        if (run_.right_position() == 0) {
          Collect(run_.Answer(1));
        } else {
          Right();
        }
      } else {
        Next();
      }
    }
    ASSERT_FALSE(run_.loaded()) << "the exercise did not end";
  }

  std::vector<ScoreRecordRequest> Records() const {
    std::vector<ScoreRecordRequest> out;
    for (const Effect& e : effects_) {
      if (e.kind == Effect::Kind::kRecordScore) out.push_back(e.record);
    }
    return out;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const Effect& e : effects_) {
      if (e.kind == Effect::Kind::kShowMessage) out.push_back(e.text);
    }
    return out;
  }
  std::string ScreenText() const { return run_.screen().text; }

  FixtureSets fixtures_;
  Random random_ = Random::Fixed(3);
  ExerciseRun run_;
  Effects effects_;
};

TEST_F(EngineTest, RightAtFirstTryGivesFullLevelAndOneRecord) {
  Choose("BASIC");
  EXPECT_EQ(run_.title_text(), "Basic Fixture");
  EXPECT_TRUE(run_.reading_shown());
  EXPECT_NE(ScreenText().find("{0} \tGo to next reading. (Point-&-click"), std::string::npos);
  FinishRight();
  EXPECT_EQ(run_.level(), 100);
  EXPECT_EQ(run_.problems_counted(), 6);  // the unscored problem is not counted
  std::vector<ScoreRecordRequest> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].last_name, "Lee");
  EXPECT_EQ(records[0].first_name, "Ann");
  EXPECT_EQ(records[0].exercise, "Basic Fixture");
  EXPECT_EQ(records[0].score, 100);

  // The completion runs in a fixed order.
  std::vector<Effect::Kind> tail;
  for (auto it = effects_.end() - 12; it != effects_.end(); ++it) tail.push_back(it->kind);
  using K = Effect::Kind;
  EXPECT_EQ(tail, (std::vector<K>{K::kClearScreen, K::kSetTitle, K::kMarkTime, K::kShowBanner,
                                  K::kRecordScore, K::kWaitSinceMark, K::kInvertColours,
                                  K::kWaitSinceMark, K::kPlayCompletionMusic, K::kRestoreFont,
                                  K::kShowCompletionMessage, K::kMergeScoreFiles}));
  EXPECT_EQ(run_.title_text(), "Congratulations on completing the exercise!");
}

TEST_F(EngineTest, NoRepeatEndsAMissedProblemButStillCostsPenalty) {
  struct Case {
    const char* set;
    const char* status;
  } cases[] = {{"FIVE", "Five Problems - 5.0 / 6 = 83%"},
               // NO REPEAT stays on for later sets without a configuration item of their own.
               {"FIVENR", "Five Without Repeats - 4.0 / 5 = 80%"},
               {"FIVE", "Five Problems - 4.0 / 5 = 80%"}};
  for (const Case& c : cases) {
    effects_.clear();
    Choose(c.set);
    Next();  // past the reading
    Collect(run_.Answer(WrongPosition()));
    EXPECT_TRUE(run_.still_scoring());
    Right();
    std::string title;
    for (int step = 0; step < 200 && run_.loaded(); ++step) {
      if (run_.problem_shown() && run_.still_scoring()) {
        Right();
        title = run_.title_text();
      } else {
        Next();
      }
    }
    EXPECT_EQ(title, c.status) << c.set;
  }
}

TEST_F(EngineTest, PenaltyStepsAndRepeatedWrongChoice) {
  Choose("FIVE");
  Next();
  Right();
  Next();
  int wrong1 = 0, wrong2 = 0;
  for (int k = 1; k <= 3; ++k) {
    if (k == run_.right_position()) continue;
    (wrong1 == 0 ? wrong1 : wrong2) = k;
  }
  Collect(run_.Answer(wrong1));
  EXPECT_EQ(run_.penalty(), 10);
  Collect(run_.Answer(wrong1));  // the same wrong answer again costs nothing
  EXPECT_EQ(run_.penalty(), 10);
  Collect(run_.Answer(wrong2));
  EXPECT_EQ(run_.penalty(), 14);
  EXPECT_EQ(run_.title_text(), "Five Problems - 0.6 / 2 = 30%");
  EXPECT_NE(
      ScreenText().find("Sorry Ann, " + std::to_string(wrong2) + " is wrong. Please try again."),
      std::string::npos);
  EXPECT_EQ(std::count_if(effects_.begin(), effects_.end(),
                          [](const Effect& e) { return e.kind == Effect::Kind::kWrongAnswer; }),
            3);
  // Action 0 does nothing until the right answer is chosen.
  EXPECT_TRUE(run_.Next().empty());
  Right();
  // The one-shot hint was used on the first problem.
  EXPECT_TRUE(ScreenText().ends_with("\r\n\r\n \t {0} \tGo to next problem"));
}

TEST_F(EngineTest, MissedProblemsComeBackAndCountAgain) {
  Choose("FIVE");
  Next();
  Collect(run_.Answer(WrongPosition()));
  Right();
  std::string missed = run_.screen().text.substr(0, 3);
  int showings = 0;
  for (int step = 0; step < 100 && run_.loaded(); ++step) {
    if (run_.problem_shown() && run_.still_scoring()) {
      if (ScreenText().substr(0, 3) == missed) ++showings;
      Right();
    } else {
      Next();
    }
  }
  EXPECT_EQ(showings, 1);
  EXPECT_EQ(run_.problems_counted(), 6);
}

TEST_F(EngineTest, UnscoredProblemIsDoneAfterAnyChoice) {
  std::string path = (fixtures_.folder() / "UNSCORED.MC2").string();
  ASSERT_TRUE(
      WriteFileAtomically(path, Pack("%%reading\nU\n%%problem\nPick?\n. a\nfa\n. b\nfb\n")));
  Choose(path);
  Next();
  EXPECT_EQ(run_.problems_counted(), 0);
  Collect(run_.Answer(2));
  EXPECT_NE(ScreenText().find("*\t {2} \t"), std::string::npos);
  EXPECT_NE(ScreenText().find("(No scoring on this one.)\r\n\r\nf"), std::string::npos);
  EXPECT_FALSE(run_.still_scoring());
  Next();
  EXPECT_FALSE(run_.loaded());
  EXPECT_TRUE(Records().empty());  // level -1: nothing is recorded
  EXPECT_EQ(ScreenText(), kNewSetScreen);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(EngineTest, ReadingOnlySets) {
  Choose("READINGS");
  EXPECT_NE(ScreenText().find("Go to next reading"), std::string::npos);
  Next();
  EXPECT_NE(ScreenText().find("\r\n \t {0} \tEnd exercise set"), std::string::npos);
  Next();
  EXPECT_FALSE(run_.loaded());
  EXPECT_TRUE(Records().empty());
  // Not a dead end: the screen asks for a new set, and no message speaks of a score.
  EXPECT_EQ(ScreenText(), kNewSetScreen);
  EXPECT_EQ(run_.title_text(), "Moralix");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(run_.answer_count(), 0);

  std::string single = (fixtures_.folder() / "SINGLE.MC2").string();
  ASSERT_TRUE(WriteFileAtomically(single, Pack("%%reading\nOne Page\nText.\n")));
  Choose(single);
  Next();
  EXPECT_EQ(ScreenText(), "\r\nUse the FILE menu to pick and load a new exercise set.");
  EXPECT_EQ(run_.title_text(), "Moralix");
}

TEST_F(EngineTest, ReadingsMenuAndNavigation) {
  Choose("BASIC");
  const ReadingsMenu& menu = run_.readings_menu();
  EXPECT_TRUE(menu.enabled);
  ASSERT_EQ(menu.entries.size(), 4u);
  EXPECT_EQ(menu.entries[0].label, "Basic Fixture");
  EXPECT_TRUE(menu.entries[0].checked);
  EXPECT_EQ(menu.entries[1].label, "Reading #2");
  EXPECT_EQ(menu.entries[3].command, 355);
  Collect(run_.GoToReading(2));
  EXPECT_EQ(run_.cur(), 2);
  EXPECT_TRUE(run_.GoToReading(2).empty());
  EXPECT_TRUE(run_.GoToReading(3).empty());
  Collect(run_.StartProblems());
  EXPECT_TRUE(run_.problem_shown());
  EXPECT_FALSE(run_.readings_menu().enabled);
  EXPECT_TRUE(run_.GoToReading(1).empty());
}

TEST_F(EngineTest, MatchingQuestions) {
  Choose("MATCHING");
  Next();
  EXPECT_EQ(run_.answer_count(), 3);
  EXPECT_NE(ScreenText().find("What is the best match, Ann?"), std::string::npos);
  Right();
  EXPECT_NE(ScreenText().find("  <=>  "), std::string::npos);
  int questions = 1;
  for (int step = 0; step < 100 && run_.loaded(); ++step) {
    if (run_.problem_shown() && run_.still_scoring()) {
      Right();
      ++questions;
    } else {
      Next();
    }
  }
  EXPECT_EQ(questions, 3);  // each pair asked once when answered right
  EXPECT_EQ(Records().at(0).score, 100);

  Choose("MATCHING30");
  Next();
  EXPECT_EQ(run_.answer_count(), 5);
}

TEST_F(EngineTest, ReviewExercise) {
  Choose("REVIEW");
  EXPECT_NE(ScreenText().find("To next section"), std::string::npos);
  Next();
  EXPECT_TRUE(run_.in_review());
  EXPECT_EQ(run_.total(), 2);  // five problems, fraction 2
  EXPECT_EQ(run_.readings(), 0);
  Right();
  EXPECT_EQ(run_.title_text(), "Five Problems - review, 1.0 / 1 = 100%");
  FinishRight();
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].exercise, "Review Fixture");

  // A set chosen after the review keeps its NO REPEAT: a first-try miss ends the problem.
  effects_.clear();
  Choose("FIVE");
  Next();
  Collect(run_.Answer(WrongPosition()));
  Right();
  EXPECT_EQ(run_.item_status(run_.cur()), kDone);
}

TEST_F(EngineTest, ReviewPassesOverAMissingSet) {
  Choose("REVIEW_MISSING");
  FinishRight();
  std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "The exercise set \"NOSUCHSET\" was not found.");
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].score, 100);
}

TEST_F(EngineTest, ReviewWithoutNoRepeatAsksEachChosenProblemOnce) {
  Choose("REVIEW_REPEAT");
  Next();
  Collect(run_.Answer(WrongPosition()));
  Right();
  Next();
  EXPECT_EQ(run_.cur(), 2);
  Right();
  Next();
  EXPECT_FALSE(run_.loaded());
  EXPECT_EQ(Records().at(0).score, 50);  // 1.0 / 2
}

TEST_F(EngineTest, ChainedSetsContinueTheExercise) {
  Choose((fixtures_.folder() / "CHAIN1.MC2").string());
  FinishRight();
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].exercise, "Chain One");
  EXPECT_EQ(run_.problems_counted(), 2);
}

TEST_F(EngineTest, FailedLoadShowsNothingOfTheOldSet) {
  Choose("FIVE");
  Next();
  ExerciseRun::LoadOutcome outcome = run_.ChooseSet("NOSUCH");
  EXPECT_EQ(outcome.error, LoadError::kNotFound);
  EXPECT_FALSE(run_.loaded());
  EXPECT_EQ(ScreenText(), "");
  EXPECT_TRUE(run_.Answer(1).empty());
  EXPECT_TRUE(run_.Next().empty());
}

TEST_F(EngineTest, ZeroLevelRecordsNothing) {
  std::string path = (fixtures_.folder() / "ONE.MC2").string();
  ASSERT_TRUE(WriteFileAtomically(
      path, Pack("%%reading\nOne\n%%problem\nQ\n. a\nx\n, b\ny\n%%config\nNO REPEAT\n")));
  Choose(path);
  Next();
  Collect(run_.Answer(WrongPosition()));
  Right();
  EXPECT_EQ(run_.level(), 0);
  Next();
  EXPECT_FALSE(run_.loaded());
  EXPECT_TRUE(Records().empty());
  // The student is told that the exercise is over and nothing was recorded, and the screen asks
  // for a new set.
  EXPECT_EQ(Messages(), std::vector<std::string>{std::string(kNoScoreRecordedMessage)});
  EXPECT_EQ(ScreenText(), kNewSetScreen);
  EXPECT_EQ(run_.title_text(), "Moralix");
  EXPECT_EQ(run_.action_floor(), 0);
  EXPECT_EQ(run_.answer_count(), 0);
}

}  // namespace
}  // namespace mx
