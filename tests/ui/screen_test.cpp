// The screen and the main window: keys, clicks and links become the engine's events.
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include "common/command_ids.h"
#include "common/text.h"
#include "preferences/colours.h"
#include "preferences/quotes.h"
#include "tutor_fixture.h"
#include "tutoring/answer_selection.h"
#include "tutoring/screen_display.h"
#include "ui/common/palette.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/menu_bar.h"
#include "ui/moralix/picker_dialog.h"
#include "ui/moralix/picture_window.h"
#include "ui/moralix/screen_presenter.h"

namespace mx::testing {

namespace {

// The middle of a character of the screen text, in viewport coordinates.
QPoint PointAt(ui::ScreenView* screen, int offset) {
  // The offset counts in screen().text, so DisplayPosition turns it into a position in the view's
  // document before the cursor is placed there.
  QTextCursor cursor(screen->document());
  cursor.setPosition(DisplayPosition(screen->screen().text, offset));
  QRect rect = screen->cursorRect(cursor);
  // Three pixels right of the cursor's left edge lands inside the character rather than on the
  // boundary with the one before it; the height is the middle of its line.
  return QPoint(rect.left() + 3, rect.center().y());
}

// A point on the text of action k (after its number).
QPoint ActionPoint(ui::ScreenView* screen, int k) {
  // Action k's line shows its number as "{k}" at positions 3 to 5 of the line, so 6 characters on
  // is the first character after the number, on the answer's own text.
  return PointAt(screen, screen->screen().action_offsets[k] + 6);
}

std::string Digit(int k) {
  // Only single digits: k of 0 to 9 gives "0" to "9", while 10 would give ':' instead of a number.
  return std::string(1, static_cast<char>('0' + k));
}

// The screen of a problem that waits for an answer.
bool AsksForAnAnswer(const TutorFixture& fixture) {
  // The prompt alone is not enough, because it stays on screen after the right answer; only then
  // is moving on offered.
  return Contains(fixture.ScreenText(), "What is your answer, Ann?") && !fixture.OffersNext();
}

// The small set, opened and moved on to its first problem.
ui::ScreenView* OpenSmallSetAtAProblem(TutorFixture& fixture) {
  // Dropping the set shows its first reading; the two zeros first move on to "Second Reading" and
  // then to the first problem.
  fixture.OpenReady();
  // QVERIFY returns from the function, which a function returning a pointer cannot do, so a
  // failure here is only logged.
  if (!fixture.Drop({fixture.WriteSet("SMALL", kSmallSet)})) qWarning("the set was not taken");
  // Each "0" moves one screen on: from the first reading to "Second Reading", then to the first
  // problem.
  fixture.Type("00");
  return fixture.window().screen_view();
}

int WrongAnswer(const TutorFixture& fixture) {
  // Any number other than the right one is wrong: 1, unless 1 is right, and then 2.
  return fixture.ActionShowing(kSmallSetRight) == 1 ? 2 : 1;
}

void HoverAndClick(ui::ScreenView* screen, const QPoint& point) {
  // The pointer is moved there before the click, as a real mouse would be, so the hover already
  // names the point when the click arrives.
  QTest::mouseMove(screen->viewport(), point);
  QTest::mouseClick(screen->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

}  // namespace

class ScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void KeysAnswerAndMoveOn() {
    TutorFixture fixture;
    fixture.OpenReady();
    QVERIFY(fixture.Drop({fixture.WriteSet("SMALL", kSmallSet)}));
    QVERIFY(StartsWith(fixture.ScreenText(), "Small Window Set\r\n"));
    // The set opens on a reading, so the key leaves the screen unchanged.
    fixture.Type("1");  // a reading has no answer 1
    QVERIFY(StartsWith(fixture.ScreenText(), "Small Window Set\r\n"));
    fixture.Type("0");
    QVERIFY(StartsWith(fixture.ScreenText(), "Second Reading\r\n"));
    fixture.Type("o");  // "o" counts as 0
    QVERIFY(AsksForAnAnswer(fixture));
    std::string question = fixture.ScreenText();
    fixture.Type("0");  // no moving on before the right answer
    QCOMPARE(fixture.ScreenText(), question);

    // The right answer's number is looked up on the screen rather than fixed, and so is the wrong
    // one.
    int right = fixture.ActionShowing(kSmallSetRight);
    int wrong = WrongAnswer(fixture);
    ui::ScreenView* screen = fixture.window().screen_view();
    fixture.Type(Digit(wrong));
    // A wrong answer is marked by an 'x' at the start of its line and is highlighted.
    QCOMPARE(LineAt(fixture.ScreenText(), screen->screen().action_offsets[wrong]).front(), 'x');
    QCOMPARE(screen->HighlightedAction(), wrong);
    // The title carries the score: no credit out of one problem so far.
    QVERIFY(Contains(fixture.Title(), " - 0.0 / 1 = 0%"));
    fixture.Type("9");  // above the number of answers
    QVERIFY(!fixture.OffersNext());
    fixture.Type(right == 1 ? "l" : Digit(right));  // "l" answers 1
    QVERIFY(Contains(fixture.ScreenText(), Digit(right) + " is correct, Ann!"));
    QCOMPARE(screen->HighlightedAction(), right);
    QVERIFY(fixture.OffersNext());
    // Once the right answer is given, "0" moves on to the next problem.
    fixture.Type("0");
    QVERIFY(AsksForAnAnswer(fixture));
    QVERIFY(fixture.ScreenText() != question);  // another problem
  }

  void HighlightWrapsAndEnterAnswers() {
    TutorFixture fixture;
    ui::ScreenView* screen = OpenSmallSetAtAProblem(fixture);
    // A new problem starts with no action highlighted.
    QCOMPARE(screen->HighlightedAction(), kNoHighlight);
    QTest::keyClick(screen, Qt::Key_Down);
    QCOMPARE(screen->HighlightedAction(), 1);
    // The highlight is a selection of the number with a space on each side.
    QCOMPARE(screen->textCursor().selectedText(), QStringLiteral(" {1} "));
    QTest::keyClick(screen, Qt::Key_Up);  // below the floor (1) wraps to the last answer
    QCOMPARE(screen->HighlightedAction(), 3);
    QTest::keyClick(screen, Qt::Key_Space);  // above the last wraps to the floor
    QCOMPARE(screen->HighlightedAction(), 1);
    // Escape clears the highlight, and the next arrow key then starts again from an end.
    QTest::keyClick(screen, Qt::Key_Escape);
    QCOMPARE(screen->HighlightedAction(), kNoHighlight);
    QTest::keyClick(screen, Qt::Key_Up);  // nothing highlighted, going up: the last answer
    QCOMPARE(screen->HighlightedAction(), 3);

    int right = fixture.ActionShowing(kSmallSetRight);
    while (screen->HighlightedAction() != right) QTest::keyClick(screen, Qt::Key_Down);
    // Return answers with the highlighted action, just as typing its number would.
    QTest::keyClick(screen, Qt::Key_Return);
    QVERIFY(fixture.OffersNext());
    QCOMPARE(screen->HighlightedAction(), right);
    // Answered: action 0 exists now and the highlight wraps through it.
    while (screen->HighlightedAction() != 3) QTest::keyClick(screen, Qt::Key_Down);
    // From the last answer, 3, Down now wraps to 0 rather than to the floor of 1.
    QTest::keyClick(screen, Qt::Key_Down);
    QCOMPARE(screen->HighlightedAction(), 0);
    // Enter on action 0 moves on to the next problem.
    QTest::keyClick(screen, Qt::Key_Enter);
    QVERIFY(AsksForAnAnswer(fixture));
  }

  void ClicksAnswerExceptTheFirstAfterAResize() {
    TutorFixture fixture;
    ui::ScreenView* screen = OpenSmallSetAtAProblem(fixture);
    ui::MainWindow& window = fixture.window();
    int wrong = WrongAnswer(fixture);

    // The window is shrunk by 40 by 30 pixels, and QTRY waits until the window system has applied
    // the size.
    QSize smaller(window.width() - 40, window.height() - 30);
    window.resize(smaller);
    QTRY_COMPARE(window.size(), smaller);
    // The first click after the resize only sets the hover; the answer on screen stays unanswered.
    HoverAndClick(screen, ActionPoint(screen, wrong));
    // hover() names the action under the pointer by its number as a string.
    QCOMPARE(screen->hover(), Digit(wrong));
    QVERIFY(!Contains(fixture.ScreenText(), "is wrong"));  // the click after the resize

    // The same click now answers.
    HoverAndClick(screen, ActionPoint(screen, wrong));
    QVERIFY(Contains(fixture.ScreenText(), Digit(wrong) + " is wrong"));
    // After a wrong answer the pointer takes a bitmap shape for a while, and QTRY waits until it
    // is restored.
    QCOMPARE(screen->viewport()->cursor().shape(), Qt::BitmapCursor);  // the wrong-answer cursor
    QTRY_VERIFY(screen->viewport()->cursor().shape() != Qt::BitmapCursor);
    HoverAndClick(screen, ActionPoint(screen, fixture.ActionShowing(kSmallSetRight)));
    QVERIFY(fixture.OffersNext());
    // Once the problem is answered, pointing at an answer shows a pointing hand.
    QTest::mouseMove(screen->viewport(), ActionPoint(screen, 1) + QPoint(2, 0));
    QCOMPARE(screen->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // Below the text nothing is hovered.
    QTest::mouseMove(screen->viewport(), QPoint(20, screen->viewport()->height() - 2));
    // A single space is what hover() holds when the pointer is over nothing.
    QCOMPARE(screen->hover(), std::string(" "));
    QCOMPARE(screen->viewport()->cursor().shape(), Qt::ArrowCursor);
  }

  void LinksOpenWithoutTrailingPunctuation() {
    TutorFixture fixture;
    fixture.OpenReady();
    QVERIFY(fixture.Drop({fixture.WriteSet("SMALL", kSmallSet)}));
    ui::ScreenView* screen = fixture.window().screen_view();
    // The link is found in the screen text, and 4 characters in is a point inside "http:".
    int link = static_cast<int>(fixture.ScreenText().find("http:"));
    HoverAndClick(screen, PointAt(screen, link + 4));
    // The hover holds the address alone, without the punctuation that ends the sentence around it.
    QCOMPARE(screen->hover(), std::string("http://example.org/page"));
    // The fixture's urls record each address handed out to be opened, so nothing is really opened.
    QCOMPARE(fixture.urls.opened.size(), std::size_t(1));
    QCOMPARE(fixture.urls.opened.front(), QUrl(QStringLiteral("http://example.org/page")));
    // Enter on a hovered link opens it, too, and does not move on.
    QTest::keyClick(screen, Qt::Key_Return);
    // The second open comes from the key; the screen still shows the reading.
    QCOMPARE(fixture.urls.opened.size(), std::size_t(2));
    QVERIFY(StartsWith(fixture.ScreenText(), "Small Window Set\r\n"));
  }

  void ClickLeftOfALinkOnAnAnswerAnswers() {
    TutorFixture fixture;
    ui::ScreenView* screen = OpenSmallSetAtAProblem(fixture);
    // Answer until the problem with the linked answer is shown.
    for (int guard = 0; guard < 20 && !Contains(fixture.ScreenText(), "/two"); ++guard) {
      fixture.Type(Digit(fixture.ActionShowing(kSmallSetRight)));
      fixture.Type("0");
    }
    const std::string& text = fixture.ScreenText();
    QVERIFY(Contains(text, "/two"));
    int link = static_cast<int>(text.find("http:"));
    int line_start = 0;
    std::string_view line = LineAt(text, link, &line_start);
    // Like every action line, this one has "{k}" at positions 3 to 5, so line[4] is the digit of
    // the answer that holds the link.
    int k = line[4] - '0';
    // A click on the link opens it and does not answer the problem.
    HoverAndClick(screen, PointAt(screen, link + 6));
    QCOMPARE(fixture.urls.opened.size(), std::size_t(1));
    QVERIFY(AsksForAnAnswer(fixture));
    // Eight characters into the line is the answer's text, left of the link, so the pointer there
    // hovers and highlights answer k.
    QTest::mouseMove(screen->viewport(), PointAt(screen, line_start + 8));
    QCOMPARE(screen->hover(), Digit(k));
    QCOMPARE(screen->HighlightedAction(), k);
    // A click there answers with k, and in this set the linked answer is a wrong one.
    QTest::mouseClick(screen->viewport(), Qt::LeftButton, Qt::NoModifier,
                      PointAt(screen, line_start + 8));
    QVERIFY(Contains(fixture.ScreenText(), Digit(k) + " is wrong"));
  }

  void PicturesOpenInAWindowToTheRight() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    // A 40 by 30 image is saved as a JPEG in the data folder so that the link has a real file to
    // show.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QString picture = QString::fromStdString((fixture.data_folder() / "pic.jpg").string());
    QVERIFY(image.save(picture, "JPG"));
    // The set has a reading whose text holds a FILE: link to the picture, followed by one problem
    // with two answers.
    QVERIFY(fixture.Drop(
        {fixture.WriteSet("PICTURE", "%%reading\nPictures\nSee FILE:" + picture.toStdString() +
                                         " for it.\n%%problem\nQ?\n, a\n. b\n")}));
    ui::ScreenView* screen = window.screen_view();
    int link = static_cast<int>(fixture.ScreenText().find("FILE:"));
    // Three characters in is a point inside "FILE:".
    HoverAndClick(screen, PointAt(screen, link + 3));
    ui::PictureWindow* pictures = window.presenter().picture_window();
    QVERIFY(pictures != nullptr);
    QVERIFY(pictures->isVisible());
    QCOMPARE(pictures->path(), picture);
    // The picture window is placed to the right of the main window.
    QVERIFY(pictures->x() > window.x());
    // The picture is shown in the program's own window; no address is handed out to be opened.
    QVERIFY(fixture.urls.opened.empty());  // not handed to another program
  }

  void TimerRemovesStraySelections() {
    TutorFixture fixture;
    ui::ScreenView* screen = OpenSmallSetAtAProblem(fixture);
    QTextCursor cursor(screen->document());
    cursor.setPosition(0);
    // A selection from the start to position 20 crosses line ends.
    cursor.setPosition(20, QTextCursor::KeepAnchor);  // across lines
    screen->setTextCursor(cursor);
    QTimer& timer = fixture.window().selection_timer();
    // With ticks every 500 ms, the 1500 ms limit allows up to three ticks to remove the selection.
    QCOMPARE(timer.interval(), 500);
    QTRY_VERIFY_WITH_TIMEOUT(!screen->textCursor().hasSelection(), 1500);
    // A highlighted action is no stray selection.
    screen->HighlightAction(2);
    // Waiting for two ticks makes sure at least one whole tick has passed since the highlight was
    // set.
    QSignalSpy ticks(&timer, &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 3000);
    QCOMPARE(screen->HighlightedAction(), 2);
  }

  void ScrollKeys() {
    TutorFixture fixture;
    fixture.OpenReady();
    std::string source = "%%reading\nLong Reading\n";
    // Two hundred lines make the reading longer than the window, so it can scroll.
    for (int i = 0; i < 200; ++i) source += "Line " + std::to_string(i) + "\n";
    source += "%%problem\nQ?\n, yes\n. no\n";
    QVERIFY(fixture.Drop({fixture.WriteSet("LONG", source)}));
    ui::ScreenView* screen = fixture.window().screen_view();
    QScrollBar* bar = screen->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    // The scroll bar counts in lines. For example, a 600-pixel viewport with 20-pixel lines shows
    // 30 lines.
    int visible = screen->viewport()->height() / screen->line_height();
    QTest::keyClick(screen, Qt::Key_PageDown);
    // Page Down moves one line less than a page, keeping the last line in view: 29 lines when 30
    // are visible.
    QCOMPARE(bar->value(), visible - 1);
    // Right scrolls one line down, and Left scrolls one line back up.
    QTest::keyClick(screen, Qt::Key_Right);
    QCOMPARE(bar->value(), visible);
    QTest::keyClick(screen, Qt::Key_Left);
    QCOMPARE(bar->value(), visible - 1);
    QTest::keyClick(screen, Qt::Key_End);
    // End stops with the last line at the bottom: with 210 lines and 30 visible, the value is 180.
    QCOMPARE(bar->value(), screen->document()->lineCount() - visible);
    QTest::keyClick(screen, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
  }

  void DroppedFiles() {
    TutorFixture fixture;
    fixture.OpenReady();
    QString set = fixture.WriteSet("SMALL", kSmallSet);
    // Two files: each goes to a new copy of the program; this one is unchanged.
    QVERIFY(fixture.Drop({set, QStringLiteral("/tmp/b c.mc2")}));
    QCOMPARE(fixture.programs.started.size(), std::size_t(2));
    // The space in the path stays within a single argument.
    QCOMPARE(fixture.programs.started[1].arguments, QStringList{QStringLiteral("/tmp/b c.mc2")});
    // The copies run this same executable.
    QCOMPARE(fixture.programs.started[0].program, QApplication::applicationFilePath());
    // The screen still shows the menu bar overview, with quotes converted, and the title is
    // unchanged.
    QCOMPARE(fixture.ScreenText(), ConvertQuotes(kMenuBarOverview, true));
    QCOMPARE(fixture.Title(), std::string("Moralix"));
    // One set file opens here.
    QVERIFY(fixture.Drop({set}));
    QCOMPARE(fixture.Title(), std::string("Small Window Set"));
    QVERIFY(StartsWith(fixture.ScreenText(), "Small Window Set\r\n"));
  }

  void WrappedAnswersHangUnderTheirTextAndAnsweredLinesAreColoured() {
    TutorFixture fixture;
    fixture.OpenReady();
    std::string long_answer = "Answer B";
    // Fourteen repeats make the answer long enough to wrap over more than one line.
    for (int i = 0; i < 14; ++i) long_answer += " and a reason that takes many words";
    std::string source = std::string(kSmallSet);
    // Eleven is the length of ", Answer B\n": two, plus eight, plus one.
    source.replace(source.find(", Answer B\n"), 11, ", " + long_answer + "\n");
    QVERIFY(fixture.Drop({fixture.WriteSet("LONG", source)}));
    // The two zeros pass the first reading and "Second Reading" to reach the first problem.
    fixture.Type("00");
    ui::ScreenView* screen = fixture.window().screen_view();
    int right = fixture.ActionShowing(kSmallSetRight);
    QVERIFY(right > 0);
    auto block_of = [&](int k) {
      return screen->document()->findBlock(
          DisplayPosition(screen->screen().text, screen->screen().action_offsets[k]));
    };
    // The wrapped answer's further lines start under its text, not under "{k}"; the text itself
    // is as core composed it.
    QTextLayout* layout = block_of(right).layout();
    QVERIFY(layout->lineCount() >= 2);
    // Position 8 of the block is where the answer's text starts, after "{k}", so each further line
    // must start at its x.
    qreal text_start = layout->lineAt(0).cursorToX(8);
    QVERIFY(text_start > layout->lineAt(0).x());
    for (int i = 1; i < layout->lineCount(); ++i) QCOMPARE(layout->lineAt(i).x(), text_start);
    // The block text itself is left unchanged: "{k}" sits at positions 3 to 5.
    QCOMPARE(block_of(right).text().mid(3, 3),
             QStringLiteral("{") + QString::number(right) + QStringLiteral("}"));

    // Marks: the answered lines take a tint of their own, wrong and right apart.
    AnswerMarkColours marks = MarkColours(fixture.window().session().colours());
    // (The highlight of the answer under the keys is a selection of its own.)
    auto tinted = [&](int k, const Rgb& tint) {
      // A line counts as tinted when some extra selection lies in its block and has the tint as
      // its background.
      QTextBlock block = block_of(k);
      for (const QTextEdit::ExtraSelection& mark : screen->extraSelections()) {
        if (mark.cursor.block() == block &&
            mark.format.background().color() == ui::ToQColor(tint)) {
          return true;
        }
      }
      return false;
    };
    // Any answer other than the right one is wrong: 1, unless 1 is right, and then 2.
    int wrong = right == 1 ? 2 : 1;
    QVERIFY(!tinted(wrong, marks.wrong_line));
    fixture.Type(Digit(wrong));
    QVERIFY(tinted(wrong, marks.wrong_line));
    QVERIFY(!tinted(right, marks.right_line));
    fixture.Type(Digit(right));
    QVERIFY(tinted(right, marks.right_line));
    // The two tints must differ, or the checks above could not tell a wrong line from a right one.
    QVERIFY(ui::ToQColor(marks.right_line) != ui::ToQColor(marks.wrong_line));
    // The indent holds for the marked line too.
    layout = block_of(right).layout();
    // The layout is fetched again, since marking the line happened after the first check.
    QCOMPARE(layout->lineAt(1).x(), layout->lineAt(0).cursorToX(8));
  }

  void ToolbarButtonsActAsTheirMenuCommands() {
    TutorFixture fixture;
    fixture.OpenReady();
    QToolButton* button = fixture.ToolbarButton(command::kLoadSet);
    QVERIFY(button != nullptr);
    // The Load Set button opens the same picker dialog as the menu command; rejecting it and
    // waiting for no dialog leaves the window free for the checks that follow.
    button->click();
    auto* picker = fixture.WaitForDialog<ui::PickerDialog>();
    QVERIFY(picker != nullptr);
    picker->reject();
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    // Every command of the menus works now.
    for (int command :
         {command::kCloudSync, command::kUpdate, command::kHelp, command::kSupplements,
          command::kNews, command::kBooks, command::kAbout, command::kSounds, command::kColours,
          command::kFont, command::kQuotes, command::kToolbar, command::kPrint, command::kCapture,
          command::kViewScores, command::kCopyScores}) {
      // The command's number is the failure message, so a failing check names its command.
      QVERIFY2(fixture.Action(command)->isEnabled(), std::to_string(command).c_str());
    }
    // A build without web sites hides what leads to them.
    QTRY_VERIFY(!fixture.Action(command::kInstallDeductix)->isVisible());
    QVERIFY(fixture.ToolbarButton(command::kSounds)->isEnabled());
    QVERIFY(fixture.Action(command::kMacInfo) == nullptr);  // only in the Mac wrapper
    // The entries of the settings commands show the current choices in their text.
    QCOMPARE(fixture.Action(command::kName)->text(), QStringLiteral("&Name: Ann Smith..."));
    QCOMPARE(fixture.Action(command::kColours)->text(),
             QStringLiteral("&Color: Pastel Aqua/Rose..."));
    QCOMPARE(fixture.Action(command::kFont)->text(),
             QStringLiteral("&Font: Bitstream Vera Serif..."));
    QCOMPARE(fixture.Action(command::kQuotes)->text(), QStringLiteral("&Quotes: Fancy..."));
    QCOMPARE(fixture.Action(command::kSounds)->text(),
             QStringLiteral("Sound &Effects: off off off..."));
  }

  void BalloonsTitleHelpAndPopup() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    QVERIFY(fixture.Drop({fixture.WriteSet("SMALL", kSmallSet)}));
    // The title shows the set's name after a leading space.
    QCOMPARE(window.windowTitle(), QStringLiteral(" Small Window Set"));
    QAction* exit = fixture.Action(command::kExit);
    // Hovering a menu entry shows its help in the title until the menu hides.
    exit->hover();
    QCOMPARE(window.windowTitle(), QStringLiteral(" Quit Moralix program"));
    // The menu holding the entry is its parent, and its aboutToHide restores the set's title.
    emit qobject_cast<QMenu*>(exit->parent())->aboutToHide();
    QCOMPARE(window.windowTitle(), QStringLiteral(" Small Window Set"));

    QAction* balloons = fixture.Action(command::kBalloons);
    QCOMPARE(balloons->text(), QStringLiteral("&Help balloons: on"));
    QVERIFY(balloons->isChecked());
    // Toggling balloons off changes the entry's text, saves the choice to MX.ini and clears the
    // toolbar tips.
    balloons->trigger();
    QCOMPARE(balloons->text(), QStringLiteral("&Help balloons: off"));
    QVERIFY(!balloons->isChecked());
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "Balloons=0\r\n"));
    QVERIFY(fixture.ToolbarButton(command::kLoadSet)->toolTip().isEmpty());
    // The toolbar form of the command does the same.
    window.commands().Run(command::kBalloons + command::kToolbarOffset);
    QTextDocument balloon;
    // The tip is HTML, so it is compared as plain text.
    balloon.setHtml(fixture.ToolbarButton(command::kLoadSet)->toolTip());
    QCOMPARE(balloon.toPlainText(), QStringLiteral("Call up the exercise for another chapter"));

    QMenu* popup = window.menus().popup_menu();
    QList<QAction*> entries = popup->actions();
    // The popup has six entries, the fifth a separator and the last the Readings menu.
    QCOMPARE(entries.size(), 6);
    QCOMPARE(entries[0]->text(), QStringLiteral("&File menu"));
    QCOMPARE(entries[3]->text(), QStringLiteral("&Help menu"));
    QVERIFY(entries[4]->isSeparator());
    QCOMPARE(entries[5]->text(), QStringLiteral("&Readings menu"));
    QVERIFY(entries[5]->isEnabled());
    QList<QAction*> readings = window.menus().readings_menu()->actions();
    QCOMPARE(readings.size(), 4);  // two readings, separator, start
    QCOMPARE(readings[1]->text(), QStringLiteral("Second Reading"));
    // Choosing a reading shows it and checks its entry.
    readings[1]->trigger();
    QVERIFY(StartsWith(fixture.ScreenText(), "Second Reading\r\n"));
    QVERIFY(window.menus().readings_menu()->actions()[1]->isChecked());
    QCOMPARE(window.menus().readings_menu()->actions()[3]->text(),
             QStringLiteral("&Start problems"));
    // Once problems start, the Readings menu and its popup entry are disabled.
    window.menus().readings_menu()->actions()[3]->trigger();
    QVERIFY(AsksForAnAnswer(fixture));
    QVERIFY(!window.menus().popup_menu()->actions()[5]->isEnabled());
    QVERIFY(!window.menus().readings_menu()->isEnabled());
  }

  void ShiftAtCloseClosesTheOtherCopies() {
    TutorFixture first;
    TutorFixture second;
    TutorFixture third;
    // The three copies share one copies folder, which is how they find each other.
    second.copies_folder = third.copies_folder = first.copies_folder;
    ui::MainWindow& one = first.OpenReady();
    ui::MainWindow& two = second.OpenReady();
    ui::MainWindow& three = third.OpenReady();
    // QTRY waits until each copy has noticed the others running.
    QTRY_VERIFY(one.running_copies() && two.running_copies() && three.running_copies());
    one.close();  // without Shift no other copy is asked to close
    // Close requests are files ending in ".close" in the shared folder, and a close without Shift
    // writes none.
    QVERIFY(QDir(first.copies_folder).entryList({QStringLiteral("*.close")}).isEmpty());
    // shift_held makes the close act as if Shift were held down.
    second.shift_held = true;
    two.close();
    // The third copy closes in answer to the second one's request.
    QTRY_VERIFY(!three.isVisible());
  }
};

}  // namespace mx::testing

// QTEST_MAIN supplies the main function, which creates the application and runs each private slot
// as a test.
QTEST_MAIN(mx::testing::ScreenTest)
#include "screen_test.moc"
