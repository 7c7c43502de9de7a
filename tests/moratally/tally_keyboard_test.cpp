// The teacher's task with the keyboard alone: a class's scores recorded into a collection, one
// student picked, and the report opened. No mouse event is sent.
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include "reports/moratally_commands.h"
#include "tally_fixture.h"
#include "ui/moratally/report_preview.h"
#include "ui/moratally/tally_window.h"

namespace mx::testing {

namespace {

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* target = QApplication::activePopupWidget();
  if (target == nullptr) target = QApplication::focusWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  QTest::keyClick(target, key, modifiers);
}

}  // namespace

class TallyKeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void ATeacherMakesAReportWithTheKeyboardAlone() {
    TallyFixture fixture;
    ui::TallyWindow& window = fixture.Open();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const ui::TallyControls& c = window.controls();
    fixture.files.folders.push_back(platform::PathToQString(fixture.ScoreFolder(
        "usb",
        {{"Lee", "Ann", "Logic", 90}, {"Cruz", "Cy", "Logic", 40}, {"Cruz", "Cy", "Ethics", 70}})));
    Press(Qt::Key_S, Qt::AltModifier);  // the folder of the score file
    Press(Qt::Key_R, Qt::AltModifier);  // recorded into the collection
    Press(Qt::Key_W, Qt::AltModifier);  // the collection's view
    QTRY_COMPARE(c.students->count(), 2);

    // The students' list, Cy Cruz in it, and that student alone.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    while (QApplication::focusWidget() != c.students) Press(Qt::Key_Tab);
    Press(Qt::Key_Home);
    QVERIFY(c.students->currentItem()->text().contains(QStringLiteral("Cruz")));
    Press(Qt::Key_Space);
    QVERIFY(c.students->currentItem()->isSelected());

    // File menu, Print: the report's preview.
    Press(Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    Press(Qt::Key_P);
    QTRY_VERIFY(window.preview() != nullptr && window.preview()->isVisible());
    QString report = window.preview()->text_box()->toPlainText();
    QVERIFY(report.contains(QStringLiteral("Cruz")));
    QTRY_VERIFY(QApplication::activeWindow() == window.preview());
    QTRY_VERIFY(window.preview()->isAncestorOf(QApplication::focusWidget()));
    Press(Qt::Key_Escape);
    QTRY_VERIFY(window.preview() == nullptr || !window.preview()->isVisible());
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::TallyKeyboardTest)
#include "tally_keyboard_test.moc"
