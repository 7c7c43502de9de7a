// The picker, the name dialog and the last-user check.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <chrono>

#include "common/command_ids.h"
#include "common/text.h"
#include "content/catalogue.h"
#include "preferences/quotes.h"
#include "tutor_fixture.h"
#include "tutoring/auditory.h"
#include "ui/moralix/last_user_dialog.h"
#include "ui/moralix/name_dialog.h"
#include "ui/moralix/network_dialog.h"
#include "ui/moralix/picker_dialog.h"
#include "ui/moralix/quotes_dialog.h"
#include "ui/moralix/sounds_dialog.h"
#include "ui/moralix/tutor_dialog_host.h"

namespace mx::testing {

namespace {

// Builds a two-book catalogue for the picker. Entries without a '|' head a book (values 100 and
// 200), and each "set|title|" entry after a heading belongs to that book. Book 100 therefore lists
// three exercises and book 200 lists one. The title "Alpha" appears twice, so the last-match rule
// can be checked.
Catalogue SmallCatalogue() {
  return Catalogue({{100, "Book One"},
                    {101, "AAA|Alpha|"},
                    {102, "BBB|Beta|"},
                    {103, "CCC|Alpha|"},
                    {200, "Book Two"},
                    {201, "DDD|Delta|"}},
                   std::nullopt);
}

// Searches the whole record of spoken text for an exact match. It says only that the text was
// spoken at some point, not how often or in what order.
bool Spoke(const platform::RecordingSpeech& speech, const std::string& text) {
  return std::find(speech.spoken.begin(), speech.spoken.end(), text) != speech.spoken.end();
}

}  // namespace

// QTEST_MAIN runs each private slot as one test function. Each slot builds its own TutorFixture,
// so no window, settings file or speech record carries over from one slot to the next.
class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Goes through the load-set command as a user would, then follows one choice until the exercise
  // is on screen.
  void PickerChoosesABuiltInSet() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    fixture.Action(command::kLoadSet)->trigger();
    auto* picker = fixture.WaitForDialog<ui::PickerDialog>();
    QVERIFY(picker != nullptr);
    QCOMPARE(picker->windowTitle(), QStringLiteral("Load exercise set"));
    // The four books of the program, then the bonus library's (Bonus.mxx beside the program).
    QCOMPARE(picker->books()->count(), 5);
    QCOMPARE(picker->books()->currentRow(), 0);
    QVERIFY(picker->exercises()->count() > 0);
    // OK with no exercise selected selects the first one and stays open.
    picker->ok_button()->click();
    // The first click only put the selection on row 0, so the dialog must still be showing; the
    // second click below is the one that accepts.
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->exercises()->currentRow(), 0);
    std::string chosen = picker->exercises()->item(0)->text().toStdString();
    picker->ok_button()->click();
    // QTRY_VERIFY keeps the event loop running and retries until its timeout, so the dialog does
    // not have to close within the click itself.
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    // The first exercise of the first book: its first reading, under its title.
    QVERIFY(fixture.Title() != "Moralix");
    QCOMPARE(window.screen_view()->mode(), ui::ScreenView::Mode::kScrolling);
    QVERIFY(fixture.OffersNext());
    // The auditory helper's last line is still the picker's title, so loading the exercise spoke
    // nothing after it.
    QCOMPARE(window.session().auditory().last_spoken, std::string("Load exercise set"));
  }

  void PickerBooksPreselectionAndTheLastMatch() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    Catalogue catalogue = SmallCatalogue();
    // The picker writes the chosen book back into this variable. Selecting row 1 below turns 100
    // into 200, the value of the second heading.
    int book_value = 100;
    // Built directly on the small catalogue, with "Beta" as the current title, so the preselection
    // can be checked without the menu.
    ui::PickerDialog picker(window.dialogs(), catalogue, book_value, "Beta", &window);
    picker.show();
    QVERIFY(TutorFixture::WaitActive(&picker));
    // Book 100 has three exercises: AAA, BBB and CCC.
    QCOMPARE(picker.exercises()->count(), 3);
    QCOMPARE(picker.exercises()->currentRow(), 1);  // the current exercise
    // The book list has the focus: its text is spoken with the welcome, once.
    QVERIFY(Spoke(fixture.speech, SpokenBookText(kPickerSpokenPrefix, "Book One")));
    // Switching to the second book refills the list with its single exercise. Its name is spoken
    // without the welcome prefix, which only the first announcement carries.
    picker.books()->setCurrentRow(1);
    QCOMPARE(book_value, 200);
    QCOMPARE(picker.exercises()->count(), 1);
    QVERIFY(Spoke(fixture.speech, SpokenBookText("", "Book Two")));
    picker.books()->setCurrentRow(0);
    // Returning to book 100 selects "Beta" again, so the current exercise is looked up by title
    // each time the book changes.
    QCOMPARE(picker.exercises()->currentRow(), 1);
    // Double click on the first "Alpha": the later string with that title counts.
    QListWidgetItem* alpha = picker.exercises()->item(0);
    picker.exercises()->setCurrentItem(alpha);
    QVERIFY(Spoke(fixture.speech, SpokenExerciseText("Alpha")));
    // Clicks are aimed at the item's centre in viewport coordinates; the single click comes before
    // the double click, as with a real mouse.
    QRect rect = picker.exercises()->visualItemRect(alpha);
    QTest::mouseClick(picker.exercises()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      rect.center());
    QTest::mouseDClick(picker.exercises()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       rect.center());
    // Row 0 holds set AAA, yet CCC is chosen: the title is resolved to the last catalogue entry
    // that carries it, not to the row clicked.
    QCOMPARE(picker.chosen_set(), std::optional<std::string>("CCC"));
    // A double click accepts the dialog just as OK does once an exercise is selected.
    QCOMPARE(picker.result(), int(QDialog::Accepted));
  }

  void PickerEnterChoosesAndAltKeysCloseIt() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    Catalogue catalogue = SmallCatalogue();
    int book_value = 100;
    {
      // No current title, so nothing is selected until the list takes the focus. This picker lives
      // only inside the block and is destroyed before the menu opens another one.
      ui::PickerDialog picker(window.dialogs(), catalogue, book_value, "", &window);
      picker.show();
      QVERIFY(TutorFixture::WaitActive(&picker));
      picker.exercises()->setFocus();  // gaining the focus selects the first entry
      QCOMPARE(picker.exercises()->currentRow(), 0);
      // Down moves the selection from AAA on row 0 to BBB on row 1, and Return accepts it without
      // a click on OK.
      QTest::keyClick(picker.exercises(), Qt::Key_Down);
      QTest::keyClick(picker.exercises(), Qt::Key_Return);
      QCOMPARE(picker.chosen_set(), std::optional<std::string>("BBB"));
    }
    // Alt+6 inside the picker closes it, stops the speech (once for the key, once as the dialog
    // closes) and opens the name dialog.
    fixture.Action(command::kLoadSet)->trigger();
    auto* picker = fixture.WaitForDialog<ui::PickerDialog>();
    QVERIFY(picker != nullptr);
    // The count is taken just before the key, so the comparison below counts only the stops caused
    // by Alt+6.
    int stops = fixture.speech.stops;
    QTest::keyClick(picker, Qt::Key_6, Qt::AltModifier);
    QCOMPARE(fixture.speech.stops, stops + 2);
    auto* names = fixture.WaitForDialog<ui::NameDialog>();
    QVERIFY(names != nullptr);
    // Alt+7 inside the name dialog closes it and opens the Sound Effects dialog.
    QTest::keyClick(names, Qt::Key_7, Qt::AltModifier);
    auto* sounds = fixture.WaitForDialog<ui::SoundsDialog>();
    QVERIFY(sounds != nullptr);
    // Closes the last dialog of the chain.
    sounds->reject();
  }

  // Starts from the names the fixture stores, then checks each input filter and the notice it puts
  // in the window title.
  void NameFilterTitlesAndOverflow() {
    TutorFixture fixture;
    fixture.OpenReady();
    fixture.Action(command::kName)->trigger();
    auto* dialog = fixture.WaitForDialog<ui::NameDialog>();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Name"));
    QCOMPARE(dialog->first_field()->text(), QStringLiteral("Ann"));
    QCOMPARE(dialog->last_field()->text(), QStringLiteral("Smith"));
    // The focus arrives through the event loop after the dialog shows, hence the polling compare.
    QTRY_COMPARE(QApplication::focusWidget(), dialog->first_field());

    QTest::keyClick(dialog->first_field(), Qt::Key_End);
    // A digit is refused as it is typed: the text stays the same and the title shows the
    // letters-only notice.
    QTest::keyClicks(dialog->first_field(), QStringLiteral("5"));
    QCOMPARE(dialog->first_field()->text(), QStringLiteral("Ann"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Name (type just letters - nothing else!"));

    dialog->first_field()->clear();
    dialog->first_field()->insert(QStringLiteral("FUCKaSHITb"));  // a paste of ten characters
    // The blocked words are taken out of the pasted text and only the letters outside them remain,
    // so ten characters become two.
    QCOMPARE(dialog->first_field()->text(), QStringLiteral("ab"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Name (keep it clean!)"));

    dialog->first_field()->setText(QStringLiteral("Sh-itJo"));  // split by a non-letter
    // The blocked word is caught across the hyphen and removed together with it, leaving only the
    // letters that follow.
    QCOMPARE(dialog->first_field()->text(), QStringLiteral("Jo"));

    // Ten letters fill the field to its limit, so the eleventh key press is refused and the title
    // shows the length notice.
    dialog->first_field()->setText(QStringLiteral("Abcdefghij"));
    QTest::keyClick(dialog->first_field(), Qt::Key_K);
    QCOMPARE(dialog->first_field()->text(), QStringLiteral("Abcdefghij"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Name (please keep to 10 characters!)"));
    // The spoken prompt is built from the field's current ten letters.
    QVERIFY(Spoke(fixture.speech, SpokenNamePrompt("Abcdefghij", false)));
    dialog->reject();
    // Rejecting keeps the stored names, so the menu item still shows them.
    QCOMPARE(fixture.Action(command::kName)->text(), QStringLiteral("&Name: Ann Smith..."));
  }

  void OnScreenKeysTypeIntoTheRememberedField() {
    TutorFixture fixture;
    fixture.OpenReady();
    fixture.Action(command::kName)->trigger();
    auto* dialog = fixture.WaitForDialog<ui::NameDialog>();
    QVERIFY(dialog != nullptr);
    dialog->last_field()->clear();
    dialog->last_field()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), dialog->last_field());
    // The key buttons take no focus, so a click leaves the text field focused; the dialog types
    // into the field it remembers.
    QVERIFY(dialog->key(QStringLiteral("Q"))->focusPolicy() == Qt::NoFocus);
    QTest::mouseClick(dialog->key(QStringLiteral("Q")), Qt::LeftButton);
    QTRY_COMPARE(dialog->remembered_field(), dialog->last_field());
    // The cap key turns capitals off; the keys are then labelled in lower case, so no "W" button
    // can be found.
    QTest::mouseClick(dialog->key(QStringLiteral("cap")), Qt::LeftButton);
    QVERIFY(!dialog->caps());
    QVERIFY(dialog->key(QStringLiteral("W")) == nullptr);
    QTest::mouseClick(dialog->key(QStringLiteral("w")), Qt::LeftButton);
    QTest::mouseClick(dialog->key(QStringLiteral("e")), Qt::LeftButton);
    QCOMPARE(dialog->last_field()->text(), QStringLiteral("Qwe"));
    // From "Qwe" with the cursor at the end, "<-" moves the cursor between w and e, and "<del"
    // removes the w to its left, giving "Qe".
    QTest::mouseClick(dialog->key(QStringLiteral("<-")), Qt::LeftButton);
    QTest::mouseClick(dialog->key(QStringLiteral("<del")), Qt::LeftButton);
    QCOMPARE(dialog->last_field()->text(), QStringLiteral("Qe"));
    // "->" moves past the e, so the x is appended: "Qex".
    QTest::mouseClick(dialog->key(QStringLiteral("->")), Qt::LeftButton);
    QTest::mouseClick(dialog->key(QStringLiteral("x")), Qt::LeftButton);
    QCOMPARE(dialog->last_field()->text(), QStringLiteral("Qex"));
    // Typing went only into the remembered field; the other field is unchanged.
    QCOMPARE(dialog->first_field()->text(), QStringLiteral("Ann"));

    // Focus away from the fields: the one-second timer brings it back, at once the first time
    // and then after five ticks away.
    QPushButton* ok = dialog->ok_button();
    // A strong focus policy lets setFocus move the focus onto OK, away from both fields.
    ok->setFocusPolicy(Qt::StrongFocus);
    ok->setFocus();
    // The timer slot is called directly rather than waited for, so the number of ticks is exact.
    dialog->TimerTick();
    QTRY_COMPARE(QApplication::focusWidget(), dialog->last_field());
    ok->setFocus();
    // Four more ticks away from the fields are not yet enough.
    for (int tick = 0; tick < 4; ++tick) dialog->TimerTick();
    // Delivers the dialog's queued meta-calls now; a refocus posted by those ticks would take
    // effect here, so the check that follows shows none was posted.
    QCoreApplication::sendPostedEvents(dialog, QEvent::MetaCall);  // a refocus would run now
    QCOMPARE(QApplication::focusWidget(), ok);
    // The fifth tick away brings the focus back.
    dialog->TimerTick();
    QTRY_COMPARE(QApplication::focusWidget(), dialog->last_field());
    dialog->reject();
  }

  void NameOkRules() {
    TutorFixture fixture;
    fixture.OpenReady();
    QAction* name = fixture.Action(command::kName);
    name->trigger();
    auto* dialog = fixture.WaitForDialog<ui::NameDialog>();
    QVERIFY(dialog != nullptr);
    // The same names after capitalisation: accepted, nothing written.
    std::filesystem::path ini = fixture.data_folder() / "MX.ini";
    // The settings file gets an old write time, so any write caused by OK would change it.
    auto old_time = std::filesystem::file_time_type(std::chrono::seconds(1000));
    std::filesystem::last_write_time(ini, old_time);
    // "aNN" is capitalised to the stored first name, so nothing differs and the file keeps the
    // stamped time.
    dialog->first_field()->setText(QStringLiteral("aNN"));
    dialog->ok_button()->click();
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    QCOMPARE(std::filesystem::last_write_time(ini), old_time);

    name->trigger();
    dialog = fixture.WaitForDialog<ui::NameDialog>();
    dialog->last_field()->clear();
    dialog->ok_button()->click();
    // An empty last name gives one message, keeps the dialog open and puts the focus in the empty
    // field.
    QCOMPARE(fixture.messages.messages.size(), std::size_t(1));
    QCOMPARE(fixture.messages.messages[0], std::string("Please type your first and last names."));
    QVERIFY(dialog->isVisible());
    QCOMPARE(QApplication::focusWidget(), dialog->last_field());
    dialog->first_field()->setText(QStringLiteral("mARY"));
    QTest::keyClicks(dialog->last_field(), QStringLiteral("o"));
    // The names are capitalised to "Mary" and "O"; Return in a field acts as OK, and the settings
    // lines end with CRLF.
    QTest::keyClick(dialog->last_field(), Qt::Key_Return);  // Enter is OK
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    QCOMPARE(name->text(), QStringLiteral("&Name: Mary O..."));
    std::string settings = fixture.ReadDataFile("MX.ini");
    QVERIFY(Contains(settings, "First name=Mary\r\n"));
    QVERIFY(Contains(settings, "Last name=O\r\n"));

    name->trigger();
    dialog = fixture.WaitForDialog<ui::NameDialog>();
    dialog->first_field()->setText(QStringLiteral("Zed"));
    // Cancel discards the edited first name, so the menu text keeps the previous names.
    dialog->cancel_button()->click();
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    QCOMPARE(name->text(), QStringLiteral("&Name: Mary O..."));
  }

  void NetworkModeTakesTheArrivingDrive() {
    ui::NetworkDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Moralix (Network Mode)"));
    dialog.show();
    // The arriving volume's path with "MX/" appended becomes the data folder, and the dialog
    // accepts itself.
    dialog.VolumeArrived(QStringLiteral("/media/ann/STICK"));
    QCOMPARE(dialog.data_folder(), QStringLiteral("/media/ann/STICK/MX/"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  void LastUserYes() {
    TutorFixture fixture;
    // With a stored name in the settings, start-up shows the last-user question.
    fixture.WriteSettings({"First name=Ann", "Last name=Smith"});
    // Opened without arguments, start-up stops at the question until it is answered.
    ui::MainWindow& window = fixture.Open({});
    auto* dialog = fixture.WaitForDialog<ui::LastUserDialog>();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->no_button() != nullptr);
    // The question dialog is frameless, uses a 14-point font and holds a single label.
    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog->font().pointSize(), 14);
    QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0]->text(),
             QStringLiteral("Ann Smith was the last to use Moralix. Is this you?"));
    QCOMPARE(window.session().auditory().last_spoken, LastUserSpoken({"Ann", "Smith"}));
    // During start-up the dialog stands on the main window's bottom edge.
    QCOMPARE(dialog->frameGeometry().bottom(), window.frameGeometry().bottom());
    QCOMPARE(fixture.ScreenText(), std::string("Moralix"));  // the drawn title
    // Alt+4 switches automatic reading on and keeps the question open; Alt+5 waits for the end
    // of the start-up.
    QTest::keyClick(dialog, Qt::Key_4, Qt::AltModifier);
    // The toggle message comes through the event loop; the setting is saved to the file at once.
    QTRY_VERIFY(Spoke(fixture.speech, AutomaticReadingToggleMessage(false, {"Ann", "Smith"})));
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "Audhelp=1\r\n"));
    QTest::keyClick(dialog, Qt::Key_5, Qt::AltModifier);
    QVERIFY(dialog->isVisible());  // a key that posts a command closes its dialog at once
    QCOMPARE(fixture.DialogOnShow(), dialog);
    dialog->yes_button()->click();
    // Yes lets start-up finish with the menu overview on screen, its quotes converted.
    QTRY_VERIFY(fixture.StartupFinished());
    QVERIFY(fixture.DialogOnShow() == nullptr);  // the picker was not opened afterwards
    QCOMPARE(fixture.Action(command::kName)->text(), QStringLiteral("&Name: Ann Smith..."));
    QCOMPARE(fixture.Title(), std::string("Moralix"));
    QCOMPARE(fixture.ScreenText(), ConvertQuotes(kMenuBarOverview, true));
  }

  void LastUserNoAsksForANewName() {
    TutorFixture fixture;
    fixture.WriteSettings({"First name=Ann", "Last name=Smith"});
    fixture.Open({});
    auto* dialog = fixture.WaitForDialog<ui::LastUserDialog>();
    QVERIFY(dialog != nullptr);
    // No clears the name fields. The file keeps the old names until new ones are accepted, after
    // which the first-run sound and quote dialogs follow in that order.
    dialog->no_button()->click();
    auto* names = fixture.WaitForDialog<ui::NameDialog>();
    QVERIFY(names != nullptr);
    QVERIFY(names->first_field()->text().isEmpty());
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "First name=Ann\r\n"));  // kept
    names->first_field()->setText(QStringLiteral("Bo"));
    names->last_field()->setText(QStringLiteral("Lee"));
    names->ok_button()->click();
    auto* sounds = fixture.WaitForDialog<ui::SoundsDialog>();  // the first-run sound effects
    QVERIFY(sounds != nullptr);
    sounds->ok_button()->click();
    auto* quotes = fixture.WaitForDialog<ui::QuotesDialog>();  // and quotes
    QVERIFY(quotes != nullptr);
    QVERIFY(TutorFixture::ClickButton(quotes, QStringLiteral("OK")));
    QTRY_VERIFY(fixture.StartupFinished());
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "First name=Bo\r\n"));
    QCOMPARE(fixture.Action(command::kName)->text(), QStringLiteral("&Name: Bo Lee..."));
  }

  void LastUserQuit() {
    TutorFixture fixture;
    // No settings are written, so there is no stored name; the question changes and only Quit is
    // offered besides continuing.
    ui::MainWindow& window = fixture.Open({});
    auto* dialog = fixture.WaitForDialog<ui::LastUserDialog>();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->no_button() == nullptr);  // no stored name
    QCOMPARE(dialog->findChildren<QLabel*>()[0]->text(),
             QStringLiteral("Do you want to continue with Moralix?"));
    dialog->quit_button()->click();
    QTRY_VERIFY(!window.isVisible());
    // Quit hides the window and flags the session to quit before start-up completes.
    QVERIFY(window.session().quit_requested());
    QVERIFY(!fixture.StartupFinished());
  }
};

}  // namespace mx::testing

// QTEST_MAIN supplies main(), which creates the application and runs the slots in declaration
// order. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(mx::testing::DialogsTest)
#include "dialogs_test.moc"
