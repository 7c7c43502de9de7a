// The screen and the main window: keys, clicks and links become the engine's events.
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include "common/text.h"
#include "tutor_fixture.h"
#include "tutoring/answer_selection.h"
#include "tutoring/screen_display.h"
#include "ui/moralix/picker_dialog.h"
#include "ui/moralix/picture_window.h"

namespace mx::testing {

namespace {

ui::ScreenView* Screen(ui::MainWindow& window) {
  return window.screen_view();
}

// The middle of a character of the screen text, in viewport coordinates.
QPoint PointAt(ui::ScreenView* screen, int offset) {
  QTextCursor cursor(screen->document());
  cursor.setPosition(DisplayPosition(screen->screen().text, offset));
  QRect rect = screen->cursorRect(cursor);
  return QPoint(rect.left() + 3, rect.center().y());
}

// A point on the text of action k (after its number).
QPoint ActionPoint(ui::ScreenView* screen, int k) {
  return PointAt(screen, screen->screen().action_offsets[k] + 6);
}

void Type(ui::MainWindow& window, const char* keys) {
  for (const char* c = keys; *c != '\0'; ++c) QTest::keyClick(Screen(window), *c);
}

// The problem shown now: moves from the readings to the first problem.
void ToFirstProblem(ui::MainWindow& window) {
  Type(window, "0");
  Type(window, "0");
}

int WrongPosition(ui::MainWindow& window) {
  return window.run().right_position() == 1 ? 2 : 1;
}

void HoverAndClick(ui::ScreenView* screen, const QPoint& point) {
  QTest::mouseMove(screen->viewport(), point);
  QTest::mouseClick(screen->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

}  // namespace

class ScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void KeysAnswerAndMoveOn() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    window.OpenDroppedFiles({fixture.WriteSet("SMALL", kSmallSet)});
    QCOMPARE(window.run().cur(), 1);
    Type(window, "1");  // a reading has no answer 1
    QCOMPARE(window.run().cur(), 1);
    Type(window, "0");
    QCOMPARE(window.run().cur(), 2);
    Type(window, "o");  // "o" counts as 0
    QVERIFY(window.run().problem_shown());
    Type(window, "0");  // no moving on before the right answer
    QVERIFY(window.run().still_scoring());

    int right = window.run().right_position();
    int wrong = WrongPosition(window);
    Type(window, std::string(1, static_cast<char>('0' + wrong)).c_str());
    std::string_view line =
        LineAt(Screen(window)->screen().text, Screen(window)->screen().action_offsets[wrong]);
    QCOMPARE(line.front(), 'x');
    QCOMPARE(Screen(window)->HighlightedAction(), wrong);
    QVERIFY(Contains(window.title_text(), " - 0.0 / 1 = 0%"));
    Type(window, "9");  // above the number of answers
    QVERIFY(window.run().still_scoring());
    if (right == 1) {
      Type(window, "l");  // "l" answers 1
    } else {
      Type(window, std::string(1, static_cast<char>('0' + right)).c_str());
    }
    QVERIFY(Contains(Screen(window)->screen().text, std::to_string(right) + " is correct, Ann!"));
    QCOMPARE(Screen(window)->HighlightedAction(), right);
    int before = window.run().cur();
    Type(window, "0");
    QVERIFY(window.run().cur() != before || window.run().still_scoring());
  }

  void HighlightWrapsAndEnterAnswers() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    window.OpenDroppedFiles({fixture.WriteSet("SMALL", kSmallSet)});
    ToFirstProblem(window);
    ui::ScreenView* screen = Screen(window);
    QCOMPARE(screen->HighlightedAction(), kNoHighlight);
    QTest::keyClick(screen, Qt::Key_Down);
    QCOMPARE(screen->HighlightedAction(), 1);
    QCOMPARE(screen->textCursor().selectedText(), QStringLiteral(" {1} "));
    QTest::keyClick(screen, Qt::Key_Up);  // below the floor (1) wraps to the last answer
    QCOMPARE(screen->HighlightedAction(), 3);
    QTest::keyClick(screen, Qt::Key_Space);  // above the last wraps to the floor
    QCOMPARE(screen->HighlightedAction(), 1);
    QTest::keyClick(screen, Qt::Key_Escape);
    QCOMPARE(screen->HighlightedAction(), kNoHighlight);
    QTest::keyClick(screen, Qt::Key_Up);  // nothing highlighted, going up: the last answer
    QCOMPARE(screen->HighlightedAction(), 3);

    int right = window.run().right_position();
    while (screen->HighlightedAction() != right) QTest::keyClick(screen, Qt::Key_Down);
    QTest::keyClick(screen, Qt::Key_Return);
    QVERIFY(!window.run().still_scoring());
    QCOMPARE(screen->HighlightedAction(), right);
    // Answered: action 0 exists now and the highlight wraps through it.
    while (screen->HighlightedAction() != 3) QTest::keyClick(screen, Qt::Key_Down);
    QTest::keyClick(screen, Qt::Key_Down);
    QCOMPARE(screen->HighlightedAction(), 0);
    int before = window.run().cur();
    QTest::keyClick(screen, Qt::Key_Enter);
    QVERIFY(window.run().cur() != before || window.run().still_scoring());
  }

  void ClicksAnswerExceptTheFirstAfterAResize() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    window.OpenDroppedFiles({fixture.WriteSet("SMALL", kSmallSet)});
    ToFirstProblem(window);
    ui::ScreenView* screen = Screen(window);
    int wrong = WrongPosition(window);

    window.resize(window.width() - 40, window.height() - 30);
    QTest::qWait(20);
    HoverAndClick(screen, ActionPoint(screen, wrong));
    QCOMPARE(screen->hover(), std::to_string(wrong));
    QVERIFY(!Contains(screen->screen().text, "is wrong"));  // the click after the resize

    HoverAndClick(screen, ActionPoint(screen, wrong));
    QVERIFY(Contains(screen->screen().text, std::to_string(wrong) + " is wrong"));
    QCOMPARE(screen->viewport()->cursor().shape(), Qt::BitmapCursor);  // the wrong-answer cursor
    QTest::qWait(600);
    HoverAndClick(screen, ActionPoint(screen, window.run().right_position()));
    QVERIFY(!window.run().still_scoring());
    QTest::mouseMove(screen->viewport(), ActionPoint(screen, 1) + QPoint(2, 0));
    QCOMPARE(screen->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // Below the text nothing is hovered.
    QTest::mouseMove(screen->viewport(), QPoint(20, screen->viewport()->height() - 2));
    QCOMPARE(screen->hover(), std::string(" "));
    QCOMPARE(screen->viewport()->cursor().shape(), Qt::ArrowCursor);
  }

  void LinksOpenWithoutTrailingPunctuation() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    window.OpenDroppedFiles({fixture.WriteSet("SMALL", kSmallSet)});
    ui::ScreenView* screen = Screen(window);
    int link = static_cast<int>(screen->screen().text.find("http:"));
    HoverAndClick(screen, PointAt(screen, link + 4));
    QCOMPARE(screen->hover(), std::string("http://example.org/page"));
    QCOMPARE(fixture.urls.opened.size(), std::size_t(1));
    QCOMPARE(fixture.urls.opened.front(), QUrl(QStringLiteral("http://example.org/page")));
    // Enter on a hovered link opens it, too.
    QTest::keyClick(screen, Qt::Key_Return);
    QCOMPARE(fixture.urls.opened.size(), std::size_t(2));
    QCOMPARE(window.run().cur(), 1);
  }

  void ClickLeftOfALinkOnAnAnswerAnswers() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    window.OpenDroppedFiles({fixture.WriteSet("SMALL", kSmallSet)});
    ToFirstProblem(window);
    ui::ScreenView* screen = Screen(window);
    // Answer until the problem with the linked answer is shown.
    for (int guard = 0; guard < 20 && !Contains(screen->screen().text, "/two"); ++guard) {
      Type(window, std::string(1, static_cast<char>('0' + window.run().right_position())).c_str());
      Type(window, "0");
    }
    const std::string& text = screen->screen().text;
    QVERIFY(Contains(text, "/two"));
    int link = static_cast<int>(text.find("http:"));
    int line_start = 0;
    std::string_view line = LineAt(text, link, &line_start);
    int k = line[4] - '0';
    HoverAndClick(screen, PointAt(screen, link + 6));
    QCOMPARE(fixture.urls.opened.size(), std::size_t(1));
    QVERIFY(window.run().still_scoring());
    QTest::mouseMove(screen->viewport(), PointAt(screen, line_start + 8));
    QCOMPARE(screen->hover(), std::to_string(k));
    QCOMPARE(screen->HighlightedAction(), k);
    QTest::mouseClick(screen->viewport(), Qt::LeftButton, Qt::NoModifier,
                      PointAt(screen, line_start + 8));
    QVERIFY(Contains(screen->screen().text, std::to_string(k) + " is wrong"));
  }

  void PicturesOpenInAWindowToTheRight() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QString picture = QString::fromStdString((fixture.data_folder() / "pic.jpg").string());
    QVERIFY(image.save(picture, "JPG"));
    window.OpenDroppedFiles(
        {fixture.WriteSet("PICTURE", "%%reading\nPictures\nSee FILE:" + picture.toStdString() +
                                         " for it.\n%%problem\nQ?\n, a\n. b\n")});
    ui::ScreenView* screen = Screen(window);
    int link = static_cast<int>(screen->screen().text.find("FILE:"));
    HoverAndClick(screen, PointAt(screen, link + 3));
    QVERIFY(window.picture_window() != nullptr);
    QVERIFY(window.picture_window()->isVisible());
    QCOMPARE(window.picture_window()->path(), picture);
    QVERIFY(window.picture_window()->x() > window.x());
    QVERIFY(fixture.urls.opened.empty());  // not handed to another program
  }

  void TimerRemovesStraySelections() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    window.OpenDroppedFiles({fixture.WriteSet("SMALL", kSmallSet)});
    ToFirstProblem(window);
    ui::ScreenView* screen = Screen(window);
    QTextCursor cursor(screen->document());
    cursor.setPosition(0);
    cursor.setPosition(20, QTextCursor::KeepAnchor);  // across lines
    screen->setTextCursor(cursor);
    QCOMPARE(window.selection_timer().interval(), 500);
    QTRY_VERIFY_WITH_TIMEOUT(!screen->textCursor().hasSelection(), 1500);
    screen->HighlightAction(2);
    QTest::qWait(1100);  // two ticks
    QCOMPARE(screen->HighlightedAction(), 2);
  }

  void ScrollKeys() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    std::string source = "%%reading\nLong Reading\n";
    for (int i = 0; i < 200; ++i) source += "Line " + std::to_string(i) + "\n";
    source += "%%problem\nQ?\n, yes\n. no\n";
    window.OpenDroppedFiles({fixture.WriteSet("LONG", source)});
    ui::ScreenView* screen = Screen(window);
    QScrollBar* bar = screen->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    int visible = screen->viewport()->height() / screen->line_height();
    QTest::keyClick(screen, Qt::Key_PageDown);
    QCOMPARE(bar->value(), visible - 1);
    QTest::keyClick(screen, Qt::Key_Right);
    QCOMPARE(bar->value(), visible);
    QTest::keyClick(screen, Qt::Key_Left);
    QCOMPARE(bar->value(), visible - 1);
    QTest::keyClick(screen, Qt::Key_End);
    QCOMPARE(bar->value(), screen->document()->lineCount() - visible);
    QTest::keyClick(screen, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
  }

  void DroppedFiles() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    QString set = fixture.WriteSet("SMALL", kSmallSet);
    auto drop = [&](const QList<QUrl>& urls) {
      QMimeData mime;
      mime.setUrls(urls);
      QPoint middle = window.rect().center();
      QDragEnterEvent enter(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&window, &enter);
      if (!enter.isAccepted()) return false;
      QDropEvent drop_event(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&window, &drop_event);
      return true;
    };
    // Two files: each goes to a new copy of the program; this one is unchanged.
    QVERIFY(drop({QUrl::fromLocalFile(set), QUrl::fromLocalFile(QStringLiteral("/tmp/b c.mc2"))}));
    QCOMPARE(fixture.programs.started.size(), std::size_t(2));
    QCOMPARE(fixture.programs.started[1].arguments, QStringList{QStringLiteral("/tmp/b c.mc2")});
    QCOMPARE(fixture.programs.started[0].program, QApplication::applicationFilePath());
    QVERIFY(!window.run().loaded());
    // One set file opens here.
    QVERIFY(drop({QUrl::fromLocalFile(set)}));
    QCOMPARE(window.title_text(), std::string("Small Window Set"));
    QCOMPARE(window.run().cur(), 1);
    // A single file of another kind is not taken.
    QVERIFY(!drop({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))}));
  }

  void ToolbarButtonsActAsTheirMenuCommands() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    QToolButton* button = window.toolbar_button(190);
    QVERIFY(button != nullptr);
    button->click();
    auto* picker = fixture.WaitForDialog<ui::PickerDialog>();
    QVERIFY(picker != nullptr);
    picker->reject();
    QTRY_VERIFY(window.dialog_on_show() == nullptr);
    // Items whose dialogs this build lacks are shown disabled, never silently inert.
    for (int command : {106, 108, 409, 417, 312, 305, 410, 211, 212}) {
      QVERIFY2(window.action(command) != nullptr, std::to_string(command).c_str());
      QVERIFY2(!window.action(command)->isEnabled(), std::to_string(command).c_str());
    }
    for (int command : {314, 705, 901, 703, 704, 708, 902}) {
      QVERIFY2(window.action(command)->isEnabled(), std::to_string(command).c_str());
    }
    // A build without web sites hides what leads to them.
    QVERIFY(!window.action(707)->isVisible());
    QVERIFY(!window.toolbar_button(305)->isEnabled());
    QVERIFY(window.action(702) == nullptr);  // only in the Mac wrapper
    QCOMPARE(window.action(303)->text(), QStringLiteral("&Name: Ann Smith..."));
    QCOMPARE(window.action(409)->text(), QStringLiteral("&Color: Pastel Aqua/Rose..."));
    QCOMPARE(window.action(417)->text(), QStringLiteral("&Font: Bitstream Vera Serif..."));
    QCOMPARE(window.action(312)->text(), QStringLiteral("&Quotes: Fancy..."));
    QCOMPARE(window.action(305)->text(), QStringLiteral("Sound &Effects: off off off..."));
  }

  void BalloonsTitleHelpAndPopup() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    window.OpenDroppedFiles({fixture.WriteSet("SMALL", kSmallSet)});
    QCOMPARE(window.windowTitle(), QStringLiteral(" Small Window Set"));
    QAction* exit = window.action(199);
    exit->hover();
    QCOMPARE(window.windowTitle(), QStringLiteral(" Quit Moralix program"));
    emit qobject_cast<QMenu*>(exit->parent())->aboutToHide();
    QCOMPARE(window.windowTitle(), QStringLiteral(" Small Window Set"));

    QCOMPARE(window.action(413)->text(), QStringLiteral("&Help balloons: on"));
    window.RunCommand(413);
    QCOMPARE(window.action(413)->text(), QStringLiteral("&Help balloons: off"));
    QCOMPARE(fixture.ReadDataFile("MX.ini").find("Balloons=0\r\n") != std::string::npos, true);
    QVERIFY(window.toolbar_button(190)->toolTip().isEmpty());
    window.RunCommand(1413);  // the toolbar form of the command
    QTextDocument balloon;
    balloon.setHtml(window.toolbar_button(190)->toolTip());
    QCOMPARE(balloon.toPlainText(), QStringLiteral("Call up the exercise for another chapter"));

    QMenu* popup = window.popup_menu();
    QList<QAction*> entries = popup->actions();
    QCOMPARE(entries.size(), 6);
    QCOMPARE(entries[0]->text(), QStringLiteral("&File menu"));
    QCOMPARE(entries[3]->text(), QStringLiteral("&Help menu"));
    QVERIFY(entries[4]->isSeparator());
    QCOMPARE(entries[5]->text(), QStringLiteral("&Readings menu"));
    QVERIFY(entries[5]->isEnabled());
    QCOMPARE(window.readings_menu()->actions().size(), 4);  // two readings, separator, start
    window.RunCommand(362);
    QCOMPARE(window.run().cur(), 2);
    window.RunCommand(355);
    QVERIFY(window.run().problem_shown());
    QVERIFY(!window.popup_menu()->actions()[5]->isEnabled());
    QVERIFY(!window.readings_menu()->isEnabled());
  }

  void ShiftAtCloseClosesTheOtherCopies() {
    TutorFixture first;
    TutorFixture second;
    TutorFixture third;
    second.copies_folder = third.copies_folder = first.copies_folder;
    ui::MainWindow& one = first.OpenReady();
    ui::MainWindow& two = second.OpenReady();
    ui::MainWindow& three = third.OpenReady();
    QTRY_VERIFY(one.running_copies() && two.running_copies() && three.running_copies());
    one.close();  // without Shift the others stay
    QTest::qWait(300);
    QVERIFY(two.isVisible());
    QVERIFY(three.isVisible());
    second.shift_held = true;
    two.close();
    QTRY_VERIFY(!three.isVisible());
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::ScreenTest)
#include "screen_test.moc"
