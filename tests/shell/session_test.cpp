// The tutor's session without a window: the start-up sequence as effects, the commands it
// offers, the cloud sync and dropped files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/command_ids.h"
#include "common/file_io.h"
#include "common/text.h"
#include "preferences/colours.h"
#include "preferences/font_choice.h"
#include "preferences/quotes.h"
#include "preferences/toolbar.h"
#include "shell/text_view.h"
#include "shell/tutor_session.h"
#include "temp_folder.h"
#include "tutoring/screen_text.h"

namespace mx {
namespace {

// An effect as a short text, so a sequence reads as a list.
std::string Show(const ShellEffect& effect) {
  using Kind = ShellEffect::Kind;
  // Maps each effect kind to a fixed phrase, adding the effect's text or milliseconds where the
  // kind carries one; a step effect is named by its nested step, and a step value with no case
  // breaks out to the final "?".
  switch (effect.kind) {
    case Kind::kLoadFontSettings:
      return "load font";
    case Kind::kApplyMainFont:
      return "main font";
    case Kind::kDrawTitle:
      return "draw title";
    case Kind::kAskLastUser:
      return "ask last user";
    case Kind::kStep:
      switch (effect.step) {
        case StartupStep::kNames:
          return "step names";
        case StartupStep::kSoundEffects:
          return "step sounds";
        case StartupStep::kQuotes:
          return "step quotes";
        case StartupStep::kResumeOffer:
          return "step resume offer";
        case StartupStep::kUpdateCheck:
          return "step update check";
        case StartupStep::kScreenReader:
          return "step screen reader";
      }
      break;
    case Kind::kShowStartScreen:
      return "start screen " + effect.text;
    case Kind::kSetTitle:
      return "title " + effect.text;
    case Kind::kWait:
      return "wait " + std::to_string(effect.milliseconds);
    case Kind::kMenuTextsChanged:
      return "menu texts";
    case Kind::kStartupPhaseOver:
      return "phase over";
    case Kind::kOpenFileArgument:
      return "open [" + effect.text + "]";
    case Kind::kNewRandomColours:
      return "random colours";
    case Kind::kSpeakInstructions:
      return "speak instructions";
    case Kind::kStartupFinished:
      return "finished";
    case Kind::kShowMessage:
      return "message " + effect.text;
    case Kind::kSpeak:
      return "speak " + effect.text;
    case Kind::kClose:
      return "close";
    case Kind::kChooseSet:
      return "choose set " + effect.text;
    case Kind::kPlayEngine:
      return "play engine";
    case Kind::kShowText:
      return "show text " + effect.text;
    case Kind::kFocusScreen:
      return "focus screen";
  }
  return "?";
}

// Keeps the effects in their order, so comparing two lists checks the order of the sequence as
// well as its members.
std::vector<std::string> Shown(const ShellEffects& effects) {
  std::vector<std::string> shown;
  for (const ShellEffect& effect : effects) shown.push_back(Show(effect));
  return shown;
}

using Lines = std::vector<std::string>;

// kFinish is the pair that ends the start-up phase; kIntroduction is what a file-argument opening
// reports when it is passed true, while passing false leaves only "speak instructions" and
// "finished".
const Lines kFinish = {"menu texts", "phase over"};
const Lines kIntroduction = {"start screen " + std::string(kMenuBarOverview),
                             "title " + std::string(kStartScreenTitle), "speak instructions",
                             "finished"};

// Takes the left list by value so that joining never alters a shared constant such as kFinish.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class SessionTest : public ::testing::Test {
 protected:
  // Creates the data folder first because it does not exist in a fresh temporary folder, then
  // writes the body under the "[MX]" section header with CRLF line ends.
  void WriteIni(const std::string& body) {
    std::filesystem::create_directories(data_);
    ASSERT_TRUE(WriteFileAtomically(data_ / "MX.ini", "[MX]\r\n" + body));
  }
  std::string Ini() const {
    // Yields an empty string when the file is missing or unreadable, so a Contains check then
    // fails instead of throwing.
    return ReadWholeFile(data_ / "MX.ini", kMaxScoreFileBytes).value_or("");
  }

  // Each call destroys the previous session, so a reference returned by an earlier call must not
  // be used afterwards; that is why later checks go through session_. The effects of Open() itself
  // are kept in opened_.
  TutorSession& Open(const std::vector<std::string>& arguments) {
    SessionStart start;
    start.arguments = ParseCommandLine(arguments);
    // The program path lies under program_, the folder where CommandShown is later expected to
    // find "moratally" beside it.
    start.program_path = program_ / "moralix";
    // Appending an empty component gives the data folder a trailing separator.
    start.data_folder = data_ / "";
    // The cloud folder cloud_ (Desktop/Dropbox) sits inside the first of these places.
    start.cloud_places = {temp_ / "Desktop", temp_.path(), temp_ / ".config" / "Moralix"};
    session_ = std::make_unique<TutorSession>(start, SetSources());
    opened_ = session_->Open();
    return *session_;
  }

  testing::TempFolder temp_;
  std::filesystem::path data_ = temp_ / "MX";
  std::filesystem::path program_ = temp_ / "bin";
  std::filesystem::path cloud_ = temp_ / "Desktop" / "Dropbox";
  std::unique_ptr<TutorSession> session_;
  ShellEffects opened_;
};

// With "start" the stored name is not questioned: Open reports nothing, and BeginStartup runs
// straight through the fonts to the end of the phase, with an empty file argument.
TEST_F(SessionTest, DirectStartWithAStoredName) {
  WriteIni("First name=Ann\r\nLast name=Smith\r\n");
  TutorSession& session = Open({"start"});
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(session.startup_phase());
  EXPECT_EQ(Shown(session.BeginStartup()),
            (Lines{"load font", "main font"} + kFinish + Lines{"open []"}));
  // A direct start has no update check.
  EXPECT_EQ(Shown(session.FileArgumentOpened(true)), kIntroduction);
  EXPECT_EQ(Shown(session.FileArgumentOpened(false)), (Lines{"speak instructions", "finished"}));
  // The start record is already in the settings file after Open and the start-up calls.
  EXPECT_TRUE(Contains(Ini(), "Version=20190325\r\nProgram="));
  EXPECT_TRUE(Contains(Ini(), "Parms=start\r\n"));
}

// Without "start" a stored name leads to the last-user question. "Yes" resumes with the main font,
// and the file argument's opening ends with the update check, after which nothing follows.
TEST_F(SessionTest, TheLastUserQuestionAndItsAnswers) {
  WriteIni("First name=Ann\r\nLast name=Smith\r\n");
  TutorSession& session = Open({"ES01"});
  EXPECT_EQ(Shown(session.BeginStartup()), (Lines{"load font", "ask last user", "draw title"}));
  EXPECT_EQ(Shown(session.LastUserAnswered(LastUserAnswer::kYes)),
            (Lines{"main font"} + kFinish + Lines{"open [ES01]"}));
  EXPECT_EQ(Shown(session.FileArgumentOpened(false)),
            (Lines{"speak instructions", "finished", "step update check"}));
  EXPECT_TRUE(Shown(session.StepDone(StartupStep::kUpdateCheck)).empty());

  // A fresh session in which "quit" produces only a close and sets the quit flag.
  Open({});
  EXPECT_EQ(Shown(session_->LastUserAnswered(LastUserAnswer::kQuit)), (Lines{"close"}));
  EXPECT_TRUE(session_->quit_requested());
}

// "No" sets the options back to first-run values: auto_size turns on despite AutoSize=0, error
// sounds turn off despite Noisy=1, and quotes are stored as on, yet Ann stays in the file until
// the names step ends.
TEST_F(SessionTest, TheFirstRunAsksUntilBothNamesAreGiven) {
  WriteIni("First name=Ann\r\nLast name=Smith\r\nNoisy=1\r\nQuotes=0\r\nAutoSize=0\r\n");
  TutorSession& session = Open({});
  session.BeginStartup();
  // "No": the names are forgotten for this run only, and the first run follows.
  EXPECT_EQ(Shown(session.LastUserAnswered(LastUserAnswer::kNo)),
            (Lines{"main font", "main font", "start screen " + std::string(kNewUserWelcome),
                   "step names"}));
  EXPECT_FALSE(session.identity().known());
  EXPECT_TRUE(session.options().auto_size);
  EXPECT_TRUE(Contains(Ini(), "First name=Ann\r\n"));
  // The names step repeats itself until both names are stored; a blank last name only refreshes
  // the menu texts.
  EXPECT_EQ(Shown(session.StepDone(StartupStep::kNames)), (Lines{"step names"}));
  EXPECT_EQ(Shown(session.StoreIdentity({"Bo", ""})), (Lines{"menu texts"}));
  EXPECT_EQ(Shown(session.StepDone(StartupStep::kNames)), (Lines{"step names"}));
  session.StoreIdentity({"Bo", "Lee"});
  EXPECT_EQ(Shown(session.StepDone(StartupStep::kNames)),
            (Lines{"start screen " + NewUserGreeting({"Bo", "Lee"}), "step sounds"}));
  EXPECT_FALSE(session.options().error_sounds);
  EXPECT_EQ(Shown(session.StepDone(StartupStep::kSoundEffects)),
            (Lines{"menu texts", "start screen " + std::string(kQuotesSample), "step quotes"}));
  EXPECT_TRUE(session.options().fancy_quotes);
  EXPECT_TRUE(Contains(Ini(), "Quotes=1\r\n"));
  EXPECT_EQ(Shown(session.StepDone(StartupStep::kQuotes)), (kFinish + Lines{"open []"}));
  // The new names are written only once the quotes step has finished the first run.
  EXPECT_TRUE(Contains(Ini(), "First name=Bo\r\nLast name=Lee\r\n"));
}

// The argument "0" marks a run just after an update, so the greeting comes as timed waits of 3000
// and 6000 ms between the title and the main font.
TEST_F(SessionTest, TheGreetingAfterAnUpdateWaitsAsEffects) {
  WriteIni("First name=Ann\r\nLast name=Smith\r\n");
  TutorSession& session = Open({"0"});
  session.BeginStartup();
  EXPECT_EQ(Shown(session.LastUserAnswered(LastUserAnswer::kYes)),
            (Lines{"main font", "draw title", "wait 3000",
                   "start screen \r\n \r\nYou now have the 25 March 2019 version!", "wait 6000",
                   "main font"} +
             kFinish + Lines{"open [0]"}));
}

// CommandShown looks at the disk each time it is asked: "moratally" counts only once the file
// exists beside the program, and its toolbar id counts as well, at the command plus
// kToolbarOffset.
TEST_F(SessionTest, CommandsShownInThisRun) {
  TutorSession& session = Open({});
  EXPECT_TRUE(session.CommandShown(command::kLoadSet));
  EXPECT_FALSE(session.CommandShown(command::kRunMoratally));
  EXPECT_FALSE(session.CommandShown(command::kMacInfo));
  EXPECT_FALSE(session.CommandShown(command::kRunWindowsPrograms));
  std::filesystem::create_directories(program_);
  ASSERT_TRUE(WriteFileAtomically(program_ / "moratally", ""));
  EXPECT_TRUE(session.CommandShown(command::kRunMoratally));
  EXPECT_TRUE(session.CommandShown(command::kRunMoratally + command::kToolbarOffset));
  EXPECT_TRUE(Open({"macwineskin"}).CommandShown(command::kMacInfo));

  // Alt keys in dialogs: during the start-up only volume, repeat and automatic reading.
  EXPECT_EQ(session_->DialogAltKeyCommand('5'), std::nullopt);
  EXPECT_EQ(session_->DialogAltKeyCommand('4')->command, command::kAuditoryFlag);
  session_->EndStartupPhase();
  EXPECT_EQ(session_->DialogAltKeyCommand('5')->command, command::kLoadSet);
  EXPECT_TRUE(session_->DialogAltKeyCommand('5')->closes);
}

TEST_F(SessionTest, MenuTextsAndToggles) {
  WriteIni("First name=Ann\r\nLast name=Smith\r\nColor=3\r\nMusic1=1\r\n");
  TutorSession& session = Open({});
  // Yields "(table)" for an item whose text is empty and "(none)" when the command is not in the
  // menu at all.
  auto text = [&](int command) {
    for (const MenuText& item : session.MenuTexts()) {
      if (item.command == command) return item.text.value_or("(table)");
    }
    return std::string("(none)");
  };
  EXPECT_EQ(text(command::kName), "&Name: Ann Smith...");
  EXPECT_EQ(text(command::kColours), "&Color: Pastel Blue/Cream...");
  // Only Music1=1 is set, so only the middle one of the three sound flags reads "on".
  EXPECT_EQ(text(command::kSounds), "Sound &Effects: off on off...");
  EXPECT_EQ(text(command::kBalloons), "&Help balloons: on");
  EXPECT_EQ(text(command::kCloudSync), "(table)");
  EXPECT_EQ(Shown(session.ToggleBalloons()), (Lines{"menu texts"}));
  EXPECT_EQ(text(command::kBalloons), "&Help balloons: off");
  EXPECT_TRUE(Contains(Ini(), "Balloons=0\r\n"));
  auto checked = [&] {
    for (const MenuText& item : session.MenuTexts()) {
      if (item.command == command::kAuditoryFlag) return item.checked;
    }
    return false;
  };
  // Toggling twice restores the flag; each toggle stores it and speaks its message.
  EXPECT_EQ(
      Shown(session.ToggleAutomaticReading()),
      (Lines{"speak " + AutomaticReadingToggleMessage(false, {"Ann", "Smith"}), "menu texts"}));
  EXPECT_TRUE(session.auditory().automatic_reading);
  EXPECT_TRUE(checked());
  EXPECT_TRUE(Contains(Ini(), "Audhelp=1\r\n"));
  // Reopening replaces the session, so the later toggles go through session_.
  EXPECT_TRUE(Open({}).auditory().automatic_reading);  // read back at the next start
  EXPECT_EQ(
      Shown(session_->ToggleAutomaticReading()),
      (Lines{"speak " + AutomaticReadingToggleMessage(true, {"Ann", "Smith"}), "menu texts"}));
  EXPECT_FALSE(session_->auditory().automatic_reading);
  EXPECT_TRUE(Contains(Ini(), "Audhelp=0\r\n"));
  // The third toggle turns reading back on; once a last spoken prompt is set, the repeated message
  // is that prompt rather than the screen message.
  session_->ToggleAutomaticReading();
  session_->auditory().screen_message = "screen";
  EXPECT_EQ(session_->RepeatedMessage(), "screen");
  session_->auditory().last_spoken = "prompt";
  EXPECT_EQ(session_->RepeatedMessage(), "prompt");
}

TEST_F(SessionTest, AFirstRunStartsWithTheSpokenHint) {
  // A first run with no settings file speaks the auditory hint before asking about the last user.
  EXPECT_EQ(
      Shown(Open({}).BeginStartup()),
      (Lines{"load font", "speak " + std::string(kAuditoryHint), "ask last user", "draw title"}));
}

TEST_F(SessionTest, AScreenReaderAsksOnceWhetherTheVoiceSpeaksBesideIt) {
  WriteIni("First name=Ann\r\nLast name=Smith\r\nSpeechRate=25\r\n");
  TutorSession& session = Open({});
  // The stored rate 25 lies outside the allowed range and is limited; the "SpeechRate=10" written
  // later is that limited value.
  EXPECT_EQ(session.voice().rate, kFastestSpeechRate);  // out of range: limited
  session.SetScreenReaderRunning(true);
  session.auditory().automatic_reading = true;
  // While a screen reader runs, automatic reading is not voiced until the reader choice lets the
  // voice speak beside it.
  EXPECT_FALSE(VoiceAudible(session.auditory()));
  ShellEffects effects = session.FileArgumentOpened(false);
  // The screen-reader question comes before the instructions.
  EXPECT_EQ(Shown(effects).front(), "step screen reader");
  VoiceSettings voice = session.voice();
  voice.reader = ReaderChoice::kVoiceSpeaks;
  voice.voice = "Anna";
  session.StoreVoice(voice);
  EXPECT_TRUE(VoiceAudible(session.auditory()));
  for (std::string_view line : {"SpeechRate=10\r\n", "SpeechVoice=Anna\r\n", "ReaderVoice=1\r\n"}) {
    EXPECT_TRUE(Contains(Ini(), std::string(line))) << line;
  }
  // Asked: not again.
  TutorSession& again = Open({});
  again.SetScreenReaderRunning(true);
  EXPECT_EQ(Shown(again.FileArgumentOpened(false)).front(), "speak instructions");
  EXPECT_TRUE(again.auditory().voice_with_reader);
}

TEST_F(SessionTest, DisplayOptionsAreTriedThenKeptOrRestored) {
  WriteIni("First name=Ann\r\nLast name=Smith\r\nColor=3\r\nSaturation=2\r\n");
  TutorSession& session = Open({});
  // The file as loaded; none of the trying, restoring or keeping below may change it.
  const std::string stored = Ini();
  // Tried and put back: nothing written.
  session.SetColourScheme(kNightScheme, 3);
  EXPECT_TRUE(IsDark(session.colours().screen));
  // A restore reports true only when it changed something, so the second identical restore returns
  // false.
  EXPECT_TRUE(session.RestoreColours(3, 2));
  EXPECT_EQ(session.colours().screen, (Rgb{185, 185, 255}));
  EXPECT_FALSE(session.RestoreColours(3, 2));
  session.SetFancyQuotes(false);
  EXPECT_TRUE(session.RestoreQuotes(true));
  EXPECT_FALSE(session.RestoreQuotes(true));
  session.SetToolbar("0100000000000000");
  EXPECT_TRUE(session.RestoreToolbar(kDefaultToolbar));
  EXPECT_EQ(session.options().toolbar, kDefaultToolbar);
  EXPECT_EQ(Ini(), stored);
  // The same choice kept: nothing written either.
  session.SetColourScheme(3, 2);
  // Keeping a value equal to the old one writes nothing and returns no effects.
  EXPECT_TRUE(session.KeepColours(3, 2).empty());
  EXPECT_TRUE(session.KeepQuotes(true).empty());
  session.KeepToolbar(kDefaultToolbar);
  FontChoice automatic{"Bitstream Vera Serif", -14, true};
  EXPECT_TRUE(session.KeepMainFont(automatic, {"Bitstream Vera Serif", -20, true}).empty());
  EXPECT_EQ(Ini(), stored);
  // Changes kept: written, and the menu texts follow.
  session.SetColourScheme(kNightScheme, 1);
  // Keeping a changed scheme writes it, kNightScheme as Color=11 with saturation 1, and refreshes
  // the menu texts.
  EXPECT_EQ(Shown(session.KeepColours(3, 2)), (Lines{"menu texts"}));
  session.SetFancyQuotes(false);
  EXPECT_EQ(Shown(session.KeepQuotes(true)), (Lines{"menu texts"}));
  session.SetToolbar("0100000000000000");
  session.KeepToolbar(kDefaultToolbar);
  FontChoice fixed{"DejaVu Sans", -20, false};
  session.SetMainFont(fixed);
  EXPECT_EQ(Shown(session.KeepMainFont(automatic, fixed)), (Lines{"menu texts"}));
  std::string ini = Ini();
  for (const char* line :
       {"Color=11\r\n", "Saturation=1\r\n", "Quotes=0\r\n", "ToolBar=0100000000000000\r\n",
        "MainFont=DejaVu Sans\r\n", "FontSize=-20\r\n", "AutoSize=0\r\n"}) {
    EXPECT_TRUE(Contains(ini, line)) << line;
  }
}

TEST_F(SessionTest, CloudSync) {
  // Syncing without a cloud folder is switched off at start without a word.
  WriteIni("First name=Ann\r\nLast name=Smith\r\nSyncing=1\r\n");
  // Syncing=1 is dropped at start because no cloud folder exists yet, and Open reports nothing.
  EXPECT_FALSE(Open({}).options().syncing);
  EXPECT_TRUE(opened_.empty());

  // With the folder, the settings and the scores go there at start.
  std::filesystem::create_directories(cloud_);
  // Written only after the check above, so this score file is first copied by the next Open.
  ASSERT_TRUE(WriteFileAtomically(data_ / "Score.mx", "ABCDE Smith Ann: Set = 90\r\n"));
  TutorSession& session = Open({});
  EXPECT_TRUE(session.options().syncing);
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(std::filesystem::exists(cloud_ / "MX" / "MX.ini"));
  EXPECT_TRUE(std::filesystem::exists(cloud_ / "MX" / "Score.mx"));

  // The folder gone: the next sync says so once and switches syncing off.
  std::filesystem::remove_all(cloud_);
  // The vanished folder is reported once, with a message and new menu texts, and syncing is
  // switched off; a later SyncNow therefore does nothing.
  EXPECT_EQ(Shown(session.MergeScoreFiles()),
            (Lines{"message " + std::string(kSyncOffMessage), "menu texts"}));
  EXPECT_FALSE(session.options().syncing);
  EXPECT_TRUE(session.SyncNow().empty());
}

TEST_F(SessionTest, DroppedFiles) {
  TutorSession& session = Open({});
  struct Case {
    std::vector<std::string> paths;
    bool local;
    DropAction action;
  };
  // Only the last path component decides, with the extension compared in any case: ".gift.txt" is
  // text, and a folder named like a set does not count. Two files start copies; a drop that is not
  // local, or one with no paths, is refused.
  const Case cases[] = {
      {{"/tmp/a.mc2"}, true, DropAction::kOpenSet},
      {{"/tmp/A.MC2"}, true, DropAction::kOpenSet},
      {{"/tmp/notes.txt"}, true, DropAction::kViewText},
      {{"/tmp/RAC-1.MCP"}, true, DropAction::kTestItem},
      {{"/tmp/11b.mcr"}, true, DropAction::kTestItem},
      {{"/home/ann/.mc/ini"}, true, DropAction::kViewText},  // the name decides, not a folder
      {{"/home/ann/sets.mc2/notes"}, true, DropAction::kViewText},
      {{"/tmp/bank.GIFT"}, true, DropAction::kOpenSet},
      {{"/tmp/bank.gift.txt"}, true, DropAction::kViewText},
      {{"/tmp/a.mc2", "/tmp/notes.txt"}, true, DropAction::kStartCopies},
      {{"/tmp/a.mc2"}, false, DropAction::kRefuse},
      {{}, true, DropAction::kRefuse},
  };
  for (const Case& c : cases) {
    // The path count labels a failing case.
    EXPECT_EQ(session.PlanDrop(c.paths, c.local), c.action) << c.paths.size();
  }
}

TEST_F(SessionTest, ADroppedFileOpensAsItsNameSaysAndIsRemembered) {
  WriteIni("First name=Ann\r\nLast name=Smith\r\n");
  TutorSession& session = Open({"start"});
  std::filesystem::path set = temp_ / "Chapter.MC2";
  std::filesystem::path item = temp_ / "q1.mcp";
  std::filesystem::path text = temp_ / "notes.txt";
  ASSERT_TRUE(WriteFileAtomically(set, "MC 1.4"));
  // A one-question item ending in a 0x1A byte.
  ASSERT_TRUE(WriteFileAtomically(item, "Which?\r\n. wrong A\r\nNo.\r\n, right B\r\nYes.\r\n\x1A"));
  // The NUL byte inside the text shows as a space in "a b".
  ASSERT_TRUE(WriteFileAtomically(text, std::string("a\0b", 3)));

  EXPECT_EQ(Shown(session.OpenDroppedFile(set)), (Lines{"choose set " + set.string()}));

  EXPECT_EQ(Shown(session.OpenDroppedFile(item)),
            (Lines{"play engine", "title MC test - q1.mcp", "focus screen"}));
  EXPECT_TRUE(session.run().testing());
  EXPECT_TRUE(session.run().problem_shown());
  // The item is remembered by its name in upper case, while the viewed text keeps its full path.
  EXPECT_EQ(session.current_file(), "Q1.MCP");

  EXPECT_EQ(Shown(session.OpenDroppedFile(text)),
            (Lines{"show text a b", "title " + ViewedTextTitle(text.string(), true)}));
  EXPECT_TRUE(session.read_only());
  EXPECT_EQ(session.current_file(), text.string());

  std::filesystem::path gone = temp_ / "gone.txt";
  EXPECT_EQ(Shown(session.OpenDroppedFile(gone)),
            (Lines{"message Error reading file: " + gone.string()}));

  // Most recent first; the file that is gone drops out at the next opening.
  EXPECT_TRUE(Contains(Ini(), "File1=" + gone.string() + "\r\nFile2=" + text.string() +
                                  "\r\nFile3=" + item.string() + "\r\nFile4=" + set.string()));
  session.OpenDroppedFile(text);
  // Reopening the text moves it to the top, the missing file drops out, and the fourth slot is
  // left empty.
  EXPECT_TRUE(Contains(Ini(), "File1=" + text.string() + "\r\nFile2=" + item.string() +
                                  "\r\nFile3=" + set.string() + "\r\nFile4=\r\n"));
}

TEST_F(SessionTest, TestModeNeverRecordsAScore) {
  WriteIni("First name=Ann\r\nLast name=Smith\r\n");
  TutorSession& session = Open({"start"});
  std::filesystem::path item = temp_ / "Q1.MCP";
  ASSERT_TRUE(WriteFileAtomically(item, "Which?\r\n. wrong A\r\nNo.\r\n, right B\r\nYes.\r\n"));
  // Two rounds show that the file's second opening behaves like its first.
  for (int round = 0; round < 2; ++round) {
    session.OpenDroppedFile(item);
    ExerciseRun& run = session.run();
    ASSERT_TRUE(run.problem_shown());
    Effects all = run.Answer(run.right_position());
    // Up to five Next calls, stopping as soon as the run unloads.
    for (int step = 0; step < 5 && run.loaded(); ++step) {
      for (Effect& effect : run.Next()) all.push_back(std::move(effect));
    }
    EXPECT_FALSE(run.loaded());
    for (const Effect& effect : all) {
      EXPECT_NE(effect.kind, Effect::Kind::kRecordScore);
      EXPECT_NE(effect.kind, Effect::Kind::kShowCompletionMessage);
    }
    // After the item ends the screen no longer shows the question.
    EXPECT_EQ(run.screen().text.find("Which?"), std::string::npos);  // the new-set screen
  }
  EXPECT_FALSE(std::filesystem::exists(data_ / "Score.mx"));
}

}  // namespace
}  // namespace mx
