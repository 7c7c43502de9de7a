// Auditory mode in the window: what is handed to the speech output and when, the auditory
// commands and keys, the auditory menu, the voice settings and the screen-reader question.
#include <QCheckBox>
#include <QListWidget>
#include <QSlider>

#include "common/command_ids.h"
#include "common/text.h"
#include "shell/voice_settings.h"
#include "tutor_fixture.h"
#include "tutoring/auditory.h"
#include "ui/moralix/auditory_menu_dialog.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/main_window.h"
#include "ui/moralix/voice_dialog.h"

namespace mx::testing {

namespace {

std::vector<std::string> SpokenSince(const TutorFixture& fixture, std::size_t from) {
  const std::vector<std::string>& spoken = fixture.speech.spoken;
  return {spoken.begin() + static_cast<std::ptrdiff_t>(std::min(from, spoken.size())),
          spoken.end()};
}

// The small set, on its first problem.
void OpenAtAProblem(TutorFixture& fixture) {
  if (!fixture.Drop({fixture.WriteSet("SMALL", kSmallSet)})) qWarning("the set was not taken");
  fixture.Type("00");
}

void PressOnWindow(TutorFixture& fixture, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(fixture.window().screen_view(), key, modifiers);
  QCoreApplication::sendPostedEvents();
}

}  // namespace

class AuditoryTest : public QObject {
  Q_OBJECT

 private slots:
  void NewScreensAreReadOnlyInAuditoryMode() {
    // Off: problems are not handed to the speech output.
    {
      TutorFixture fixture;
      fixture.OpenReady();
      std::size_t before = fixture.speech.spoken.size();
      OpenAtAProblem(fixture);
      QVERIFY(SpokenSince(fixture, before).empty());
      // Escape only removes the highlight.
      PressOnWindow(fixture, Qt::Key_Escape);
      QVERIFY(SpokenSince(fixture, before).empty());
    }
    // On (stored): each new screen is read, the feedback after an answer too, and Alt+0 and
    // Escape read the screen again.
    TutorFixture fixture;
    fixture.ready_settings = {"Audhelp=1"};
    fixture.OpenReady();
    QVERIFY(fixture.window().session().auditory().automatic_reading);
    std::size_t before = fixture.speech.spoken.size();
    OpenAtAProblem(fixture);
    QVERIFY(!SpokenSince(fixture, before).empty());
    QCOMPARE(fixture.speech.spoken.back(), fixture.ScreenText());
    QVERIFY(Contains(SpeechText(fixture.speech.spoken.back()), "1. "));
    int right = fixture.ActionShowing(kSmallSetRight);
    fixture.Type(std::string(1, static_cast<char>('0' + right)));
    QVERIFY(fixture.OffersNext());
    QCOMPARE(fixture.speech.spoken.back(), fixture.ScreenText());
    std::size_t read = fixture.speech.spoken.size();
    PressOnWindow(fixture, Qt::Key_0, Qt::AltModifier);
    PressOnWindow(fixture, Qt::Key_Escape);
    PressOnWindow(fixture, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(SpokenSince(fixture, read), std::vector<std::string>(3, fixture.ScreenText()));
  }

  void AltFourSwitchesAndSpeaksEvenWhenTurningOff() {
    TutorFixture fixture;
    fixture.OpenReady();
    AuditoryState& auditory = fixture.window().session().auditory();
    PressOnWindow(fixture, Qt::Key_4, Qt::AltModifier);
    QVERIFY(auditory.automatic_reading);
    QCOMPARE(fixture.speech.spoken.back(), AutomaticReadingToggleMessage(false, {"Ann", "Smith"}));
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "Audhelp=1\r\n"));
    PressOnWindow(fixture, Qt::Key_4, Qt::AltModifier);
    QVERIFY(!auditory.automatic_reading);
    QCOMPARE(fixture.speech.spoken.back(), AutomaticReadingToggleMessage(true, {"Ann", "Smith"}));
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "Audhelp=0\r\n"));
    // Alt+2: the auditory help, heard even with automatic reading off.
    PressOnWindow(fixture, Qt::Key_2, Qt::AltModifier);
    QVERIFY(StartsWith(fixture.speech.spoken.back(), "Welcome to Moralix"));
  }

  void TheAuditoryMenuListsTheAltCommandsAndRunsTheChosenOne() {
    TutorFixture fixture;
    fixture.OpenReady();
    PressOnWindow(fixture, Qt::Key_1, Qt::AltModifier);
    auto* menu = fixture.WaitForDialog<ui::AuditoryMenuDialog>();
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->windowTitle(), QStringLiteral("Auditory menu"));
    QVERIFY(StartsWith(fixture.speech.spoken.back(),
                       "Welcome to the dialog box for the auditory menu"));
    QListWidget* list = menu->list();
    QCOMPARE(list->item(0)->text(), QStringLiteral("Repeat last message, Alt+0"));
    QVERIFY(!list->findItems(QStringLiteral("Name, Alt+6"), Qt::MatchExactly).isEmpty());
    // Down to "Automatically read problems" (unchecked), spoken as the selection moves.
    int row = -1;
    for (int i = 0; i < list->count(); ++i) {
      if (StartsWith(list->item(i)->text().toStdString(), "Automatically read")) row = i;
    }
    QVERIFY(row > 0);
    QCOMPARE(list->item(row)->checkState(), Qt::Unchecked);
    for (int i = 0; i < row; ++i) QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(fixture.speech.spoken.back(),
             std::string("Automatically read problems, Alt+4, now off"));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(fixture.window().session().auditory().automatic_reading);
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);

    // The last entry opens the voice settings: the rate moved with the keys is stored.
    QVERIFY(TutorFixture::WaitActive(&fixture.window()));
    PressOnWindow(fixture, Qt::Key_1, Qt::AltModifier);
    menu = fixture.WaitForDialog<ui::AuditoryMenuDialog>();
    QVERIFY(menu != nullptr);
    QTest::keyClick(menu->list(), Qt::Key_End);
    QTest::keyClick(menu->list(), Qt::Key_Return);
    auto* voice = fixture.WaitForDialog<ui::VoiceDialog>();
    QVERIFY(voice != nullptr);
    QVERIFY(voice->rate()->hasFocus());
    QTest::keyClick(voice->rate(), Qt::Key_Right);
    QTest::keyClick(voice->rate(), Qt::Key_Right);
    QTest::keyClick(voice, Qt::Key_Return);
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "SpeechRate=2\r\n"));
    QCOMPARE(fixture.speech.rate, 0.2);
  }

  void AScreenReaderIsAskedAboutOnceAndItsAnswerKept() {
    TutorFixture fixture;
    fixture.screen_reader = true;
    fixture.messages.answers = {false};
    fixture.OpenReady();
    QCOMPARE(fixture.messages.questions,
             std::vector<std::string>{std::string(kScreenReaderQuestion)});
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "ReaderVoice=0\r\n"));
    AuditoryState& auditory = fixture.window().session().auditory();
    auditory.automatic_reading = true;
    QVERIFY(!VoiceAudible(auditory));

    TutorFixture again;
    again.screen_reader = true;
    again.ready_settings = {"ReaderVoice=1"};
    again.OpenReady();
    QVERIFY(again.messages.questions.empty());
    QVERIFY(again.window().session().auditory().voice_with_reader);
  }

  void TheFirstRunSpeaksTheHintAtOnce() {
    TutorFixture fixture;
    fixture.Open({});
    QCOMPARE(fixture.speech.spoken.front(), std::string(kAuditoryHint));
    // A known student hears nothing.
    TutorFixture known;
    known.WriteSettings({"First name=Ann", "Last name=Smith"});
    known.Open({});
    QCoreApplication::sendPostedEvents();
    QVERIFY(known.speech.spoken.empty());
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::AuditoryTest)
#include "auditory_test.moc"
