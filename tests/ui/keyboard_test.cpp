// A whole student's task with the keyboard alone: the first run's questions, picking a set,
// working it to the end, and the scores. No mouse event is sent.
#include <QApplication>
#include <QListWidget>

#include "common/command_ids.h"
#include "common/text.h"
#include "tutor_fixture.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/last_user_dialog.h"
#include "ui/moralix/main_window.h"
#include "ui/moralix/name_dialog.h"
#include "ui/moralix/picker_dialog.h"

namespace mx::testing {

namespace {

// Keys go where a keyboard would send them: to the focused widget.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  QTest::keyClick(target, key, modifiers);
}

void Write(const char* text) {
  QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void AStudentWorksASetWithTheKeyboardAlone() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.Open({});
    // The first run: "Y" to the last-user question, the names, then each further question of
    // the start-up answered with Enter.
    QVERIFY(fixture.WaitForDialog<ui::LastUserDialog>() != nullptr);
    Press(Qt::Key_Y);
    auto* names = fixture.WaitForDialog<ui::NameDialog>();
    QVERIFY(names != nullptr);
    Write("ann");
    Press(Qt::Key_Tab);
    Write("smith");
    Press(Qt::Key_Return);
    QTRY_VERIFY(fixture.DialogOnShow() != names);
    for (int i = 0; i < 5 && !fixture.StartupFinished(); ++i) {
      if (QTest::qWaitFor([&] { return fixture.DialogOnShow() != nullptr; }, 1000) &&
          TutorFixture::WaitActive(fixture.DialogOnShow())) {
        Press(Qt::Key_Return);
      }
    }
    QTRY_VERIFY(fixture.StartupFinished());
    QCOMPARE(window.session().identity().first, std::string("Ann"));
    QVERIFY(TutorFixture::WaitActive(&window));

    // Alt+5: the picker; Tab to the exercises, the first one, Enter.
    Press(Qt::Key_5, Qt::AltModifier);
    auto* picker = fixture.WaitForDialog<ui::PickerDialog>();
    QVERIFY(picker != nullptr);
    Press(Qt::Key_Tab);
    QVERIFY(picker->exercises()->hasFocus());
    Press(Qt::Key_Home);
    Press(Qt::Key_Return);
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    ExerciseRun& run = window.session().run();
    QVERIFY(run.loaded());

    // Readings with 0, problems with the number of their right answer, then on with 0, until
    // the completion is told.
    for (int keys = 0; keys < 2000 && fixture.messages.messages.empty(); ++keys) {
      int right = run.right_position();
      bool answering = run.problem_shown() && !fixture.OffersNext() && right > 0;
      std::string before = fixture.ScreenText();
      fixture.Type(std::string(1, static_cast<char>('0' + (answering ? right : 0))));
      // The next screen may follow a pause of the engine.
      (void)QTest::qWaitFor(
          [&] { return fixture.ScreenText() != before || !fixture.messages.messages.empty(); },
          3000);
    }
    if (fixture.messages.messages.empty()) qWarning("%s", fixture.ScreenText().c_str());
    QVERIFY(!fixture.messages.messages.empty());
    QVERIFY(Contains(fixture.messages.messages.back(), "Ann"));
    QVERIFY(Contains(fixture.ReadDataFile("Score.mx"), "Smith Ann"));

    // The scores, with their key; Escape closes what opened.
    if (window.commands().Enabled(command::kViewScores)) {
      QVERIFY(TutorFixture::WaitActive(&window));
      Press(Qt::Key_8, Qt::AltModifier);
      QTRY_VERIFY(fixture.DialogOnShow() != nullptr);
      QVERIFY(TutorFixture::WaitActive(fixture.DialogOnShow()));
      Press(Qt::Key_Escape);
      QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    }
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::KeyboardTest)
#include "keyboard_test.moc"
