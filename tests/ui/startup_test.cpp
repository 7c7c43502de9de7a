// Start-up forms, the first run and a whole exercise worked to its score record.
#include <QPushButton>

#include <QPointer>

#include "common/command_ids.h"
#include "common/text.h"
#include "preferences/quotes.h"
#include "scores/score_record.h"
#include "tutor_fixture.h"
#include "ui/moralix/last_user_dialog.h"
#include "ui/moralix/name_dialog.h"
#include "ui/moralix/quotes_dialog.h"
#include "ui/moralix/sounds_dialog.h"

namespace mx::testing {

// Each slot builds its own TutorFixture, so settings, messages and score files do not carry from
// one slot to the next; AnExerciseEndingAtZero relies on this by finding no Score.mx.
class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void StartAloneShowsTheIntroduction() {
    TutorFixture fixture;
    // With only "start" as argument, the start-up ends on the menu bar overview, centred. MX.ini
    // records the arguments under Parms and the data folder under DataPath.
    ui::MainWindow& window = fixture.OpenReady({"start"});
    QVERIFY(fixture.StartupFinished());
    QVERIFY(!window.session().startup_phase());
    QCOMPARE(fixture.ScreenText(), ConvertQuotes(kMenuBarOverview, true));
    QCOMPARE(window.screen_view()->mode(), ui::ScreenView::Mode::kCentred);
    // The window title keeps a leading space here, while Title() reads "Moralix" in other tests.
    QCOMPARE(window.windowTitle(), QStringLiteral(" Moralix"));
    std::string ini = fixture.ReadDataFile("MX.ini");
    QVERIFY(Contains(ini, "Version=20190325\r\n"));
    QVERIFY(Contains(ini, "Parms=start\r\n"));
    QVERIFY(Contains(ini, "DataPath=" + fixture.data_folder().string() + "\r\n"));
    QVERIFY(Contains(ini, "Program="));
    // The auditory instructions go to the speech output at the end of the start-up.
    QVERIFY(!fixture.speech.spoken.empty());
    QVERIFY(StartsWith(fixture.speech.spoken.back(), "Welcome to Moralix"));
  }

  void ASetFileStartsDirectly() {
    TutorFixture fixture;
    QString set = fixture.WriteSet("SMALL", kSmallSet);
    fixture.WriteSettings({"First name=Ann", "Last name=Smith"});
    // A set file given as the argument skips the last-user question even with a stored name. It
    // opens straight into the set's title in scrolling mode.
    ui::MainWindow& window = fixture.Open({set.toStdString()});
    QTRY_VERIFY(fixture.StartupFinished());
    QVERIFY(fixture.DialogOnShow() == nullptr);  // no last-user question
    QCOMPARE(fixture.Title(), std::string("Small Window Set"));
    QCOMPARE(window.screen_view()->mode(), ui::ScreenView::Mode::kScrolling);
    QVERIFY(StartsWith(fixture.ScreenText(), "Small Window Set\r\n"));
  }

  void AResourceNameIsLoadedAfterTheQuestion() {
    TutorFixture fixture;
    fixture.WriteSettings({"First name=Ann", "Last name=Smith"});
    // es-00 is a resource name, not a file path. It is loaded only after Yes to the question, and
    // no message is shown.
    ui::MainWindow& window = fixture.Open({"es-00"});
    auto* dialog = fixture.WaitForDialog<ui::LastUserDialog>();
    QVERIFY(dialog != nullptr);
    dialog->yes_button()->click();
    QTRY_VERIFY(fixture.StartupFinished());
    // The set's first reading, in scrolling mode, under the set's title.
    QCOMPARE(window.screen_view()->mode(), ui::ScreenView::Mode::kScrolling);
    QVERIFY(fixture.OffersNext());
    QVERIFY(fixture.Title() != "Moralix");
    QVERIFY(fixture.messages.messages.empty());
  }

  void AnUnknownSetIsReportedAndTheIntroductionShown() {
    TutorFixture fixture;
    // The unknown name produces exactly one message naming it, and the window falls back to the
    // introduction under the plain title.
    fixture.OpenReady({"start", "NOSUCH"});
    QCOMPARE(fixture.messages.messages.size(), std::size_t(1));
    QVERIFY(Contains(fixture.messages.messages[0], "NOSUCH"));
    QCOMPARE(fixture.ScreenText(), ConvertQuotes(kMenuBarOverview, true));
    QCOMPARE(fixture.Title(), std::string("Moralix"));
  }

  void FirstRunEndsWithAStoredName() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.Open({});
    auto* question = fixture.WaitForDialog<ui::LastUserDialog>();
    QVERIFY(question != nullptr);
    question->yes_button()->click();
    auto* names = fixture.WaitForDialog<ui::NameDialog>();
    QVERIFY(names != nullptr);
    QCOMPARE(fixture.ScreenText(), std::string(kNewUserWelcome));
    // The QPointer turns null once Cancel deletes the dialog. The wait therefore knows the old
    // dialog is gone before it looks for the new one the loop opens.
    QPointer<ui::NameDialog> cancelled = names;
    names->cancel_button()->click();  // Cancel does not end the loop
    QTRY_VERIFY(cancelled.isNull());
    names = fixture.WaitForDialog<ui::NameDialog>();
    QVERIFY(names != nullptr);
    QVERIFY(window.session().startup_phase());
    QCOMPARE(names->frameGeometry().bottom(), window.frameGeometry().bottom());
    // Names typed as ann and SMITH are stored as Ann and Smith, as the MX.ini checks below show.
    QTest::keyClicks(names->first_field(), QStringLiteral("ann"));
    QTest::keyClicks(names->last_field(), QStringLiteral("SMITH"));
    names->ok_button()->click();
    auto* sounds = fixture.WaitForDialog<ui::SoundsDialog>();  // the sound effects come next
    QVERIFY(sounds != nullptr);
    sounds->ok_button()->click();
    // Then the quotes, with a sample of both kinds on the screen; plain quotes are kept at once.
    auto* quotes = fixture.WaitForDialog<ui::QuotesDialog>();
    QVERIFY(quotes != nullptr);
    QCOMPARE(fixture.ScreenText(), ConvertQuotes(kQuotesSample, true));
    QCOMPARE(quotes->frameGeometry().bottom(), window.frameGeometry().bottom());
    // Choosing plain quotes redraws the sample at once, before OK.
    quotes->plain_button()->click();
    QCOMPARE(fixture.ScreenText(), ConvertQuotes(kQuotesSample, false));
    QVERIFY(TutorFixture::ClickButton(quotes, QStringLiteral("OK")));
    QTRY_VERIFY(fixture.StartupFinished());
    std::string ini = fixture.ReadDataFile("MX.ini");
    QVERIFY(Contains(ini, "First name=Ann\r\n"));
    QVERIFY(Contains(ini, "Last name=Smith\r\n"));
    QVERIFY(Contains(ini, "Quotes=0\r\n"));
    // The first run leaves auto_size on.
    QVERIFY(window.session().options().auto_size);
    QCOMPARE(fixture.Action(command::kName)->text(), QStringLiteral("&Name: Ann Smith..."));
    QCOMPARE(fixture.Action(command::kQuotes)->text(), QStringLiteral("&Quotes: Plain..."));
    // The quotes sample was the last start-up text; then the introduction, in plain quotes.
    QCOMPARE(fixture.ScreenText(), ConvertQuotes(kMenuBarOverview, false));
  }

  void ACompletedSetLeavesAGenuineScoreRecord() {
    TutorFixture fixture;
    fixture.OpenReady();
    QVERIFY(fixture.Drop({fixture.WriteSet("SMALL", kSmallSet)}));
    fixture.Type("00");
    // One wrong answer first, then every problem right until the exercise ends.
    fixture.Type(fixture.ActionShowing(kSmallSetRight) == 1 ? "2" : "1");
    // The guard ends the loop after 40 rounds if the set never finishes. Each round types the
    // right position and then 0.
    for (int guard = 0; guard < 40 && fixture.ActionShowing(kSmallSetRight) > 0; ++guard) {
      fixture.Type(std::to_string(fixture.ActionShowing(kSmallSetRight)));
      fixture.Type("0");
    }
    QCOMPARE(fixture.Title(), std::string("Congratulations on completing the exercise!"));
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.messages.messages.empty(), 5000);
    std::string score = fixture.ReadDataFile("Score.mx");
    QVERIFY(EndsWith(score, "\r\n"));
    // Once the final CRLF is cut off, no CRLF may remain, so the file holds a single line.
    std::string line = score.substr(0, score.size() - 2);
    QVERIFY(line.find("\r\n") == std::string::npos);  // exactly one record
    QVERIFY(ScoreLineIsGenuine(line));
    ScoreLine parsed = ParseScoreLine(line);
    // The student is stored last name first. The one wrong answer keeps the score below 100, and
    // the right answers keep it above 0.
    QCOMPARE(parsed.student, std::string("Smith Ann"));
    QCOMPARE(parsed.title, std::string("Small Window Set"));
    QVERIFY(parsed.score > 0 && parsed.score < 100);
    QVERIFY(Contains(fixture.messages.messages.back(), "Small Window Set"));
  }

  void AnExerciseEndingAtZeroAsksForANewSet() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    // The answers keep their places: 1 is wrong, 2 is right.
    QVERIFY(fixture.Drop(
        {fixture.WriteSet("ZERO",
                          "%%reading\nZero\nText.\n%%problem\nQ?\n.. wrong\nfw\n,, right\nfr\n"
                          "%%config\nNO REPEAT\n")}));
    // The keys go in order: 0 leaves the reading, 1 takes the wrong answer, 2 the right one, and 0
    // goes on. The only problem was missed first and NO REPEAT is set, so the test expects no
    // score to be recorded.
    fixture.Type("0120");
    QCOMPARE(fixture.messages.messages,
             std::vector<std::string>{std::string(kNoScoreRecordedMessage)});
    QCOMPARE(fixture.ScreenText(), std::string(kNewSetScreen));
    QCOMPARE(window.screen_view()->mode(), ui::ScreenView::Mode::kCentred);
    QCOMPARE(fixture.Title(), std::string("Moralix"));
    QVERIFY(!fixture.OffersNext());
    // With the set over, further keys leave the new-set screen unchanged.
    fixture.Type("10");  // nothing left to answer
    QCOMPARE(fixture.ScreenText(), std::string(kNewSetScreen));
    QVERIFY(!std::filesystem::exists(fixture.data_folder() / "Score.mx"));
  }
};

}  // namespace mx::testing

// QTEST_MAIN creates the application and runs each private slot of StartupTest in declaration
// order.
QTEST_MAIN(mx::testing::StartupTest)
#include "startup_test.moc"
