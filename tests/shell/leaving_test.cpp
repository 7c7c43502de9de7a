// Leaving an exercise under way and taking it up at the next start: when the student is asked,
// what is kept, and where the offer stands in the start-up sequence.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/command_ids.h"
#include "common/file_io.h"
#include "common/text.h"
#include "fixture_sets.h"
#include "shell/tutor_session.h"

namespace mx {
namespace {

TEST(Leaving, WhenTheStudentIsAskedAndWhatIsKept) {
  using enum LeaveStep;
  using P = LeavePreference;
  struct Case {
    bool under_way;
    LeaveCause cause;
    P preference;
    LeaveStep step;
  } cases[] = {
      {false, LeaveCause::kStudent, P::kAsk, kNothing},
      {false, LeaveCause::kProgram, P::kAsk, kNothing},
      {true, LeaveCause::kStudent, P::kAsk, kAsk},
      {true, LeaveCause::kStudent, P::kKeep, kKeep},
      {true, LeaveCause::kStudent, P::kLeave, kDrop},
      // The program's own closes never wait for an answer and never lose the exercise.
      {true, LeaveCause::kProgram, P::kAsk, kKeep},
      {true, LeaveCause::kProgram, P::kLeave, kKeep},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlanLeave(c.under_way, c.cause, c.preference), c.step)
        << c.under_way << static_cast<int>(c.cause) << static_cast<int>(c.preference);
  }
  EXPECT_EQ(ParseLeavePreference(" keep"), P::kKeep);
  EXPECT_EQ(ParseLeavePreference("LEAVE"), P::kLeave);
  EXPECT_EQ(ParseLeavePreference("0"), P::kAsk);
  EXPECT_EQ(ParseLeavePreference(""), P::kAsk);
}

class KeptRunsTest : public ::testing::Test {
 protected:
  void WriteIni(const std::string& body) {
    std::filesystem::create_directories(data_);
    ASSERT_TRUE(WriteFileAtomically(data_ / "MX.ini", "[MX]\r\n" + body));
  }
  std::string Ini() const {
    return ReadWholeFile(data_ / "MX.ini", kMaxScoreFileBytes).value_or("");
  }

  // A new run of the program, up to the end of its start-up sequence (last user: yes).
  TutorSession& Start(const std::vector<std::string>& arguments, std::vector<ShellEffect>* tail) {
    SessionStart start;
    start.arguments = ParseCommandLine(arguments);
    start.program_path = data_ / "moralix";
    start.data_folder = data_ / "";
    session_ = std::make_unique<TutorSession>(start, fixtures_.Sources());
    session_->Open();
    ShellEffects effects = session_->BeginStartup();
    if (!start.arguments.direct_start) effects = session_->LastUserAnswered(LastUserAnswer::kYes);
    *tail = effects;
    return *session_;
  }
  static std::vector<std::string> Kinds(const ShellEffects& effects) {
    std::vector<std::string> kinds;
    for (const ShellEffect& effect : effects) {
      switch (effect.kind) {
        case ShellEffect::Kind::kStep:
          kinds.push_back(effect.step == StartupStep::kResumeOffer ? "offer" : "other step");
          break;
        case ShellEffect::Kind::kOpenFileArgument:
          kinds.push_back("open [" + effect.text + "]");
          break;
        case ShellEffect::Kind::kShowMessage:
          kinds.push_back("message " + effect.text);
          break;
        default:
          break;
      }
    }
    return kinds;
  }
  // Works a few steps into a set and keeps it, as a closing program does.
  void KeepAfterSteps(TutorSession& session, const std::string& set, int steps) {
    ASSERT_EQ(session.run().ChooseSet(set).error, LoadError::kNone);
    for (int step = 0; step < steps; ++step) {
      ExerciseRun& run = session.run();
      if (run.problem_shown() && run.still_scoring()) {
        run.Answer(run.right_position());
      } else {
        run.Next();
      }
    }
    ASSERT_EQ(session.kept_runs().PlanLeave(LeaveCause::kProgram, LeavePreference::kAsk),
              LeaveStep::kKeep);
    ASSERT_TRUE(session.kept_runs().Keep());
  }

  testing::FixtureSets fixtures_;
  std::filesystem::path data_ = fixtures_.folder() / "MX";
  std::unique_ptr<TutorSession> session_;
  ShellEffects tail_;
};

TEST_F(KeptRunsTest, TheKeptExerciseIsOfferedAfterTheLastUserQuestion) {
  WriteIni("First name=Ann\r\nLast name=Lee\r\n");
  KeepAfterSteps(Start({}, &tail_), "BASIC", 4);
  std::string screen = session_->run().screen().text;

  // The same student: offered in place of the introduction; taken up, the start goes on.
  TutorSession& again = Start({}, &tail_);
  EXPECT_EQ(Kinds(tail_), std::vector<std::string>{"offer"});
  EXPECT_EQ(again.kept_runs().OfferQuestion(),
            "Welcome back, Ann! You left the exercise \"Basic Fixture\" unfinished, at a level of "
            "100%. Do you want to continue where you left off?");
  EXPECT_FALSE(again.kept_runs().TakeUpOffer().empty());
  EXPECT_EQ(again.run().screen().text, screen);
  // Nothing is opened over it; the update check follows.
  ShellEffects next = again.StepDone(StartupStep::kResumeOffer);
  EXPECT_EQ(Kinds(next), std::vector<std::string>{"other step"});
  EXPECT_EQ(next.back().step, StartupStep::kUpdateCheck);

  // A set on the command line goes first, and a direct start asks nothing: still kept.
  Start({"FIVE"}, &tail_);
  EXPECT_EQ(Kinds(tail_), std::vector<std::string>{"open [FIVE]"});
  Start({"start"}, &tail_);
  EXPECT_EQ(Kinds(tail_), std::vector<std::string>{"open []"});
  // Started again after an update (which kept it when it closed the program): offered.
  Start({"0"}, &tail_);
  EXPECT_EQ(Kinds(tail_), std::vector<std::string>{"offer"});
  // Not now: the start goes on as usual, and it stays kept.
  EXPECT_EQ(Kinds(session_->StepDone(StartupStep::kResumeOffer)),
            std::vector<std::string>{"open [0]"});
  EXPECT_TRUE(session_->kept_runs().DeclineOffer(false));
  Start({}, &tail_);
  EXPECT_EQ(Kinds(tail_), std::vector<std::string>{"offer"});
  // Start afresh: forgotten.
  EXPECT_TRUE(session_->kept_runs().DeclineOffer(true));
  Start({}, &tail_);
  EXPECT_EQ(Kinds(tail_), std::vector<std::string>{"open []"});
}

TEST_F(KeptRunsTest, OnlyItsStudentIsOfferedIt) {
  WriteIni("First name=Ann\r\nLast name=Lee\r\n");
  KeepAfterSteps(Start({}, &tail_), "BASIC", 3);
  WriteIni("First name=Bob\r\nLast name=Lee\r\n");
  Start({}, &tail_);
  EXPECT_EQ(Kinds(tail_), std::vector<std::string>{"open []"});
  // Bob's own exercise is his; the latest of Ann's is hers.
  KeepAfterSteps(*session_, "FIVE", 2);
  WriteIni("First name=Ann\r\nLast name=Lee\r\n");
  Start({}, &tail_);
  EXPECT_EQ(Kinds(tail_), std::vector<std::string>{"offer"});
  EXPECT_TRUE(Contains(session_->kept_runs().OfferQuestion(), "\"Basic Fixture\""));
}

TEST_F(KeptRunsTest, AChangedSetIsNotTakenUpAndTheStudentIsTold) {
  WriteIni("First name=Ann\r\nLast name=Lee\r\n");
  std::filesystem::path set = fixtures_.folder() / "FIVE.MC2";
  KeepAfterSteps(Start({}, &tail_), set.string(), 3);
  ASSERT_TRUE(WriteFileAtomically(set, fixtures_.Bytes("five") + "\r\n"));
  Start({}, &tail_);
  EXPECT_EQ(Kinds(tail_),
            (std::vector<std::string>{"message " + SetChangedText("Five Problems"), "open []"}));
  Start({}, &tail_);
  EXPECT_EQ(Kinds(tail_), std::vector<std::string>{"open []"});
}

TEST_F(KeptRunsTest, ASetThatCannotBeReadNowStaysKept) {
  WriteIni("First name=Ann\r\nLast name=Lee\r\n");
  KeepAfterSteps(Start({}, &tail_), "BASIC", 3);
  // Kept later, from a set file that then goes away (a drive taken out).
  std::filesystem::path set = fixtures_.folder() / "FIVE.MC2";
  std::filesystem::path away = fixtures_.folder() / "FIVE.away";
  KeepAfterSteps(*session_, set.string(), 3);
  std::filesystem::path five = session_->kept_runs().store().FileOf(session_->run());
  std::filesystem::last_write_time(
      five, std::filesystem::last_write_time(five) + std::chrono::seconds(2));
  std::filesystem::rename(set, away);
  // The older one is offered meanwhile, without a word about the other.
  Start({}, &tail_);
  EXPECT_EQ(Kinds(tail_), std::vector<std::string>{"offer"});
  EXPECT_TRUE(Contains(session_->kept_runs().OfferQuestion(), "\"Basic Fixture\""));
  std::filesystem::rename(away, set);
  Start({}, &tail_);
  EXPECT_TRUE(Contains(session_->kept_runs().OfferQuestion(), "\"Five Problems\""));
}

TEST_F(KeptRunsTest, AKeptCopyThatCannotBeReadOrRemovedSaysWhy) {
  WriteIni("First name=Ann\r\nLast name=Lee\r\n");
  KeepAfterSteps(Start({}, &tail_), "BASIC", 3);
  std::filesystem::path basic = session_->kept_runs().store().FileOf(session_->run());
  std::string bytes = ReadWholeFile(basic, kMaxRunSnapshotBytes).value_or("");
  // Grown past any saved run (a file put there by mistake): told at start, and left alone.
  ASSERT_TRUE(WriteFileAtomically(basic, bytes + std::string(kMaxRunSnapshotBytes, ' ')));
  Start({}, &tail_);
  std::string problem =
      FileResult(FileError::kTooLarge, basic, kMaxRunSnapshotBytes).Message("read");
  EXPECT_EQ(Kinds(tail_),
            (std::vector<std::string>{"message " + KeptUnreadableText(problem), "open []"}));
  EXPECT_TRUE(Contains(problem, basic.string()));
  EXPECT_TRUE(std::filesystem::exists(basic));

  // Taken up, then its file cannot be removed (a folder in its place): leaving it says why.
  ASSERT_TRUE(WriteFileAtomically(basic, bytes));
  Start({}, &tail_);
  ASSERT_EQ(Kinds(tail_), std::vector<std::string>{"offer"});
  KeptRuns& kept = session_->kept_runs();
  EXPECT_FALSE(kept.TakeUpOffer().empty());
  std::filesystem::remove(basic);
  std::filesystem::create_directories(basic / "inside");
  FileResult removed = kept.Drop();
  EXPECT_FALSE(removed);
  EXPECT_EQ(removed.path(), basic);
}

TEST_F(KeptRunsTest, LeavingAndFinishing) {
  WriteIni("First name=Ann\r\nLast name=Lee\r\n");
  TutorSession& session = Start({"start"}, &tail_);
  KeptRuns& kept = session.kept_runs();
  EXPECT_EQ(kept.PlanLeave(LeaveCause::kStudent, LeavePreference::kAsk), LeaveStep::kNothing);
  KeepAfterSteps(session, "BASIC", 2);
  std::filesystem::path file = kept.store().FileOf(session.run());
  EXPECT_TRUE(std::filesystem::exists(file));

  // Chosen again: offered, taken up, and left: the kept copy goes with it.
  std::string message;
  ASSERT_TRUE(kept.FindOffer("basic", &message));
  kept.TakeUpOffer();
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(kept.Drop());
  EXPECT_FALSE(std::filesystem::exists(file));

  // Taken up and finished: the kept copy is forgotten before the next set, not before.
  KeepAfterSteps(session, "BASIC", 2);
  ASSERT_TRUE(kept.FindOffer("BASIC", &message));
  kept.TakeUpOffer();
  EXPECT_TRUE(kept.ForgetFinished());
  EXPECT_TRUE(std::filesystem::exists(file));
  for (int step = 0; step < 100 && session.run().loaded(); ++step) {
    ExerciseRun& run = session.run();
    if (run.still_scoring()) {
      run.Answer(std::max(1, run.right_position()));
    } else {
      run.Next();
    }
  }
  ASSERT_FALSE(session.run().loaded());
  EXPECT_TRUE(kept.ForgetFinished());
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(kept.FindOffer("BASIC", &message));

  // The answer remembered, and the menu item that switches asking back on.
  auto asks = [&session] {
    for (const MenuText& item : session.MenuTexts()) {
      if (item.command == command::kAskBeforeLeaving) return item.checked;
    }
    return false;
  };
  EXPECT_TRUE(asks());
  session.RememberLeaveChoice(LeavePreference::kLeave);
  EXPECT_TRUE(Contains(Ini(), "LeaveExercise=Leave\r\n"));
  EXPECT_FALSE(asks());
  session.ToggleAskBeforeLeaving();
  EXPECT_TRUE(Contains(Ini(), "LeaveExercise=Ask\r\n"));
  session.ToggleAskBeforeLeaving();
  EXPECT_EQ(session.options().leave_exercise, LeavePreference::kKeep);
  EXPECT_EQ(Start({"start"}, &tail_).options().leave_exercise, LeavePreference::kKeep);
}

}  // namespace
}  // namespace mx
