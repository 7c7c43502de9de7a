// Leaving an exercise under way: the question, keeping it for later, the program's own closes,
// and taking a kept exercise up at the next start or when its set is chosen again.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include "common/command_ids.h"
#include "common/file_io.h"
#include "common/text.h"
#include "preferences/quotes.h"
#include "shell/leaving.h"
#include "tutor_fixture.h"
#include "tutoring/run_snapshot.h"
#include "ui/moralix/choice_dialog.h"
#include "ui/moralix/last_user_dialog.h"

namespace mx::testing {

namespace {

enum { kKeep = 0, kLeave = 1, kStay = 2 };         // the leave question
enum { kContinue = 0, kNotNow = 1, kAfresh = 2 };  // the offer at start
enum { kContinueChosen = 0, kAfreshChosen = 1 };   // the offer of a chosen set

std::string OtherSet() {
  return ReplaceAll(kSmallSet, "Small Window Set", "Other Window Set");
}

int KeptFiles(const TutorFixture& fixture) {
  std::error_code error;
  int count = 0;
  for (std::filesystem::directory_iterator it(fixture.data_folder() / "Saved", error), end;
       !error && it != end; it.increment(error)) {
    ++count;
  }
  return count;
}

// Answers the question on show with the given button (ticking the check box first when asked).
bool Answer(TutorFixture& fixture, int button, bool remember = false) {
  auto* dialog = fixture.WaitForDialog<ui::ChoiceDialog>();
  if (dialog == nullptr) return false;
  if (remember) dialog->check_box()->setChecked(true);
  dialog->button(button)->click();
  return true;
}

// To the first problem of the small set, and a miss there.
void IntoTheProblems(TutorFixture& fixture) {
  fixture.Type("00");
  fixture.Type(fixture.ActionShowing(kSmallSetRight) == 1 ? "2" : "1");
}

}  // namespace

class KeptRunsTest : public QObject {
  Q_OBJECT

 private slots:
  void ExitAsksAndTheKeptExerciseGoesOnAtTheNextStart() {
    TutorFixture fixture;
    QString set = fixture.WriteSet("SMALL", kSmallSet);
    ui::MainWindow& window = fixture.OpenReady({"start", set.toStdString()});
    IntoTheProblems(fixture);
    std::string screen = fixture.ScreenText();
    std::string title = fixture.Title();

    fixture.Action(command::kExit)->trigger();
    auto* question = fixture.WaitForDialog<ui::ChoiceDialog>();
    QVERIFY(question != nullptr);
    QCOMPARE(question->question(), std::string(kLeaveQuestion));
    QVERIFY(Answer(fixture, kStay));
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    QVERIFY(window.isVisible());
    QCOMPARE(KeptFiles(fixture), 0);

    fixture.Action(command::kExit)->trigger();
    QVERIFY(Answer(fixture, kKeep));
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(KeptFiles(fixture), 1);

    // The next start: after "yes, it is me", the offer; the exercise goes on where it was left.
    fixture.Open({});
    auto* last_user = fixture.WaitForDialog<ui::LastUserDialog>();
    QVERIFY(last_user != nullptr);
    last_user->yes_button()->click();
    auto* offer = fixture.WaitForDialog<ui::ChoiceDialog>();
    QVERIFY(offer != nullptr);
    QVERIFY(Contains(offer->question(), "\"Small Window Set\""));
    QVERIFY(Answer(fixture, kContinue));
    QTRY_VERIFY(fixture.StartupFinished());
    QCOMPARE(fixture.ScreenText(), screen);
    QCOMPARE(fixture.Title(), title);

    // Finished, it is kept no longer.
    for (int guard = 0; guard < 40 && fixture.Title() != kCompletionTitle; ++guard) {
      int right = fixture.ActionShowing(kSmallSetRight);
      fixture.Type(right > 0 && !fixture.OffersNext() ? std::to_string(right) : "0");
    }
    QCOMPARE(fixture.Title(), std::string(kCompletionTitle));
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.messages.messages.empty(), 5000);
    QVERIFY(Contains(fixture.ReadDataFile("Score.mx"), "Smith Ann: Small Window Set = "));
    fixture.window().close();
    QCOMPARE(KeptFiles(fixture), 0);
  }

  void TheOfferCanWaitOrBeTurnedDown() {
    TutorFixture fixture;
    QString set = fixture.WriteSet("SMALL", kSmallSet);
    fixture.OpenReady({"start", set.toStdString()});
    IntoTheProblems(fixture);
    fixture.window().CloseForProgram();
    QCOMPARE(KeptFiles(fixture), 1);
    for (int answer : {kNotNow, kAfresh}) {
      fixture.Open({});
      fixture.WaitForDialog<ui::LastUserDialog>()->yes_button()->click();
      QVERIFY(Answer(fixture, answer));
      QTRY_VERIFY(fixture.StartupFinished());
      QCOMPARE(fixture.ScreenText(), ConvertQuotes(kMenuBarOverview, true));
      QCOMPARE(KeptFiles(fixture), answer == kNotNow ? 1 : 0);
    }
  }

  void TheProgramsOwnCloseKeepsWithoutAsking() {
    TutorFixture fixture;
    // Even a student who leaves without asking loses nothing when the program closes itself.
    fixture.WriteSettings({"First name=Ann", "Last name=Smith", "LeaveExercise=Leave"});
    ui::MainWindow& window =
        fixture.Open({"start", fixture.WriteSet("SMALL", kSmallSet).toStdString()});
    QTRY_VERIFY(fixture.StartupFinished());
    IntoTheProblems(fixture);
    window.CloseForProgram();
    QVERIFY(!window.isVisible());
    QVERIFY(fixture.DialogOnShow() == nullptr);
    QCOMPARE(KeptFiles(fixture), 1);
  }

  void AnotherSetAsksAndTheAnswerCanBeRemembered() {
    TutorFixture fixture;
    QString small = fixture.WriteSet("SMALL", kSmallSet);
    QString other = fixture.WriteSet("OTHER", OtherSet());
    fixture.OpenReady({"start", small.toStdString()});
    QVERIFY(fixture.Action(command::kAskBeforeLeaving)->isChecked());
    IntoTheProblems(fixture);
    QVERIFY(fixture.Drop({other}));
    QVERIFY(Answer(fixture, kLeave, /*remember=*/true));
    QTRY_COMPARE(fixture.Title(), std::string("Other Window Set"));
    QCOMPARE(KeptFiles(fixture), 0);
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "LeaveExercise=Leave\r\n"));
    QVERIFY(!fixture.Action(command::kAskBeforeLeaving)->isChecked());

    // Not asked again; the menu item brings the question back.
    IntoTheProblems(fixture);
    QVERIFY(fixture.Drop({small}));
    QCOMPARE(fixture.Title(), std::string("Small Window Set"));
    QVERIFY(fixture.DialogOnShow() == nullptr);
    fixture.Action(command::kAskBeforeLeaving)->trigger();
    QVERIFY(fixture.Action(command::kAskBeforeLeaving)->isChecked());
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "LeaveExercise=Ask\r\n"));
  }

  void ATestItemDroppedAsksAndIsNeverKept() {
    TutorFixture fixture;
    fixture.OpenReady({"start", fixture.WriteSet("SMALL", kSmallSet).toStdString()});
    IntoTheProblems(fixture);
    std::string screen = fixture.ScreenText();
    std::filesystem::path item = fixture.base_folder() / "Try-1.mcp";
    QVERIFY(WriteFileAtomically(item, "Which one?\r\n. No\r\nNo.\r\n, Yes\r\nYes.\r\n\x1A"));
    QString dropped = QString::fromStdString(item.string());
    // Stay: the exercise goes on; Leave it: the item is tried out.
    QVERIFY(fixture.Drop({dropped}));
    QVERIFY(Answer(fixture, kStay));
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    QCOMPARE(fixture.ScreenText(), screen);
    QVERIFY(fixture.Drop({dropped}));
    QVERIFY(Answer(fixture, kLeave));
    QTRY_COMPARE(fixture.Title(), std::string("MC test - try-1.mcp"));
    // An item tried out is left without a question and never kept.
    fixture.Action(command::kExit)->trigger();
    QTRY_VERIFY(!fixture.window().isVisible());
    QCOMPARE(KeptFiles(fixture), 0);
  }

  void AKeptSetChosenAgainIsOfferedToContinue() {
    TutorFixture fixture;
    QString small = fixture.WriteSet("SMALL", kSmallSet);
    QString other = fixture.WriteSet("OTHER", OtherSet());
    fixture.OpenReady({"start", small.toStdString()});
    IntoTheProblems(fixture);
    std::string screen = fixture.ScreenText();
    QVERIFY(fixture.Drop({other}));
    QVERIFY(Answer(fixture, kKeep));
    QTRY_COMPARE(fixture.Title(), std::string("Other Window Set"));
    QCOMPARE(KeptFiles(fixture), 1);

    // Back to the kept set: the other one is left first, then the kept one goes on.
    fixture.Type("0");
    QVERIFY(fixture.Drop({small}));
    QVERIFY(Answer(fixture, kLeave));
    auto* offer = fixture.WaitForDialog<ui::ChoiceDialog>();
    QVERIFY(offer != nullptr);
    QVERIFY(Contains(offer->question(), "\"Small Window Set\""));
    QVERIFY(Answer(fixture, kContinueChosen));
    QTRY_COMPARE(fixture.ScreenText(), screen);
    QCOMPARE(KeptFiles(fixture), 1);  // until it is finished, left or kept anew
  }

  void AKeptCopyThatCannotBeWrittenKeepsTheStudentInTheExercise() {
    TutorFixture fixture;
    QString set = fixture.WriteSet("SMALL", kSmallSet);
    ui::MainWindow& window = fixture.OpenReady({"start", set.toStdString()});
    IntoTheProblems(fixture);
    // A file where the folder of kept exercises belongs.
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "Saved", "in the way"));
    fixture.Action(command::kExit)->trigger();
    QVERIFY(Answer(fixture, kKeep));
    QTRY_COMPARE(fixture.messages.messages.size(), std::size_t(1));
    QVERIFY(StartsWith(fixture.messages.messages[0],
                       "Sorry, your progress could not be saved in the data folder ("));
    QVERIFY(window.isVisible());
    QVERIFY(fixture.ActionShowing(kSmallSetRight) > 0);
  }

  void AKeptCopyThatCannotBeRemovedIsToldOf() {
    TutorFixture fixture;
    QString set = fixture.WriteSet("SMALL", kSmallSet);
    fixture.OpenReady({"start", set.toStdString()});
    IntoTheProblems(fixture);
    fixture.window().CloseForProgram();
    fixture.Open({});
    fixture.WaitForDialog<ui::LastUserDialog>()->yes_button()->click();
    QVERIFY(Answer(fixture, kContinue));
    QTRY_VERIFY(fixture.StartupFinished());
    // A folder in place of the kept copy: leaving the exercise cannot remove it, and says so.
    std::filesystem::path kept =
        std::filesystem::directory_iterator(fixture.data_folder() / "Saved")->path();
    std::filesystem::remove(kept);
    std::filesystem::create_directories(kept / "inside");
    fixture.Action(command::kExit)->trigger();
    QVERIFY(Answer(fixture, kLeave));
    QTRY_COMPARE(fixture.messages.messages.size(), std::size_t(1));
    QVERIFY(StartsWith(fixture.messages.messages[0],
                       "The saved copy of an exercise you no longer keep for later could not be "
                       "removed (cannot remove " +
                           kept.string() + ": "));
    QTRY_VERIFY(!fixture.window().isVisible());
  }

  void AChangedSetIsNotTakenUp() {
    TutorFixture fixture;
    QString set = fixture.WriteSet("SMALL", kSmallSet);
    fixture.OpenReady({"start", set.toStdString()});
    IntoTheProblems(fixture);
    fixture.window().CloseForProgram();
    fixture.WriteSet("SMALL", ReplaceAll(kSmallSet, "Question two?", "Question 2?"));
    fixture.Open({});
    fixture.WaitForDialog<ui::LastUserDialog>()->yes_button()->click();
    QTRY_VERIFY(fixture.StartupFinished());
    QCOMPARE(fixture.messages.messages,
             std::vector<std::string>{SetChangedText("Small Window Set")});
    QCOMPARE(fixture.ScreenText(), ConvertQuotes(kMenuBarOverview, true));
    QCOMPARE(KeptFiles(fixture), 0);
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::KeptRunsTest)
#include "kept_runs_test.moc"
