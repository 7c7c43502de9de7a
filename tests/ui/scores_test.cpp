// The scores dialog in both layouts, what follows it (the e-mail question, the desktop files),
// and the copy dialog with drives that arrive: a hand-plugged fake, and as root a real mounted
// disk image.
#include <unistd.h>

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolButton>

#include "common/file_io.h"
#include "common/random.h"
#include "common/text.h"
#include "platform/clipboard.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "scores/flash_copy.h"
#include "scores/score_block_encoder.h"
#include "scores/score_handover.h"
#include "scores/score_record.h"
#include "tutor_fixture.h"
#include "ui/moralix/copy_dialog.h"
#include "ui/moralix/score_view.h"
#include "ui/moralix/scores_dialog.h"
#include "ui/moralix/tutor_dialog_host.h"

namespace mx::testing {

namespace {

namespace fs = std::filesystem;

// One score line to be written: the student's last and first names, the set's title and the score.
struct Done {
  const char* last;
  const char* first;
  const char* title;
  int score;
};

// A student who did several sets, some of them twice.
std::string ScoreFile(const std::vector<Done>& done, int seed = 5) {
  // A fixed seed gives the same text for the same list; different seeds, as in the copy-dialog
  // test, give different lines.
  Random random = Random::Fixed(seed);
  std::string text;
  for (const Done& d : done)
    text += MakeScoreLine(d.last, d.first, d.title, d.score, random) + "\r\n";
  return text;
}

// ES01 appears twice, 72 then 95; the dialog lists each set once with its best score, ES01 = 95,
// in the order the sets first appear: ES01, ES02, ES03, ET04.
const std::vector<Done> kSeveralSets = {
    {"Smith", "Ann", "ES01 - Introduction", 72},   {"Smith", "Ann", "ES02 - Relativism", 88},
    {"Smith", "Ann", "ES01 - Introduction", 95},   {"Smith", "Ann", "ES03 - Utilitarianism", 100},
    {"Smith", "Ann", "ET04 - Kantian Ethics", 64},
};

// Collects the rows' texts in row order, so a whole list can be compared in one QCOMPARE.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

QString ClipboardText() {
  return QGuiApplication::clipboard()->text();
}

bool ClipboardHasTutorMark() {
  // mimeData can be null, so it is checked before its formats are asked.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasFormat(QLatin1String(platform::kTutorClipboardMark));
}

std::string LastMessage(const platform::RecordingMessageService& messages) {
  // Gives an empty string when no message was shown, so callers can compare without calling back()
  // on an empty vector.
  return messages.messages.empty() ? std::string() : messages.messages.back();
}

std::string Read(const fs::path& file) {
  // "<missing>" stands for an absent or unreadable file, so a comparison with the expected content
  // fails instead of matching an empty file.
  return ReadWholeFile(file, kMaxScoreFileBytes).value_or("<missing>");
}

}  // namespace

class ScoresTest : public QObject {
  Q_OBJECT

 private:
  // Triggers the View Scores action and waits for the dialog; the result is null if it never
  // shows.
  ui::ScoresDialog* OpenScores(TutorFixture& fixture) {
    fixture.Action(command::kViewScores)->trigger();
    return fixture.WaitForDialog<ui::ScoresDialog>();
  }

 private slots:
  void TheFullDialogListsTheBestScoresAndSpeaksThem() {
    TutorFixture fixture;
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "Score.mx", ScoreFile(kSeveralSets)));
    fixture.OpenReady();
    for (int command :
         {command::kViewScores, command::kCopyScores, command::kPrint, command::kCapture}) {
      QVERIFY2(fixture.Action(command)->isEnabled(), qPrintable(QString::number(command)));
    }
    // The toolbar may have no scores button; if it has one, the button must be enabled.
    QVERIFY(fixture.ToolbarButton(command::kViewScores) == nullptr ||
            fixture.ToolbarButton(command::kViewScores)->isEnabled());

    ui::ScoresDialog* dialog = OpenScores(fixture);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("View Scores (on Score.mx file)"));
    // From kSeveralSets: ES01's 72 gives way to its 95, and the other sets keep their single
    // scores.
    QStringList expected = {QStringLiteral("Smith Ann: ES01 - Introduction = 95"),
                            QStringLiteral("Smith Ann: ES02 - Relativism = 88"),
                            QStringLiteral("Smith Ann: ES03 - Utilitarianism = 100"),
                            QStringLiteral("Smith Ann: ET04 - Kantian Ethics = 64")};
    QCOMPARE(Items(dialog->list()), expected);
    // The hidden print field holds the same lines joined by newlines; Print prints this field.
    QCOMPARE(dialog->print_field()->toPlainText(), expected.join(u'\n'));
    QVERIFY(dialog->print_field()->isHidden());
    for (const char* caption : {"Paste to e-mail", "Copy to flash drive", "Copy to desktop",
                                "Find file", "Print", "Help", "Close"}) {
      QVERIFY2(dialog->button(QString::fromLatin1(caption)) != nullptr, caption);
    }
    // Focus reaches the Close button only after the dialog shows, so the check retries.
    QTRY_VERIFY(dialog->button(QStringLiteral("Close"))->hasFocus());
    // The speech is a fixed introduction followed by the listed lines joined by commas, converted
    // to CP1252.
    QCOMPARE(fixture.speech.spoken.back(),
             "I will now read your highest score on each exercise. Hit Alt plus zero to repeat "
             "this message, or ENTER to end the reading of scores. " +
                 platform::ToCp1252Lossy(expected.join(QStringLiteral(", ")), '?'));

    // Find file opens the parent of the data folder.
    dialog->button(QStringLiteral("Find file"))->click();
    QCOMPARE(fixture.urls.opened.back(),
             QUrl::fromLocalFile(platform::PathToQString(fixture.data_folder().parent_path())));
    dialog->button(QStringLiteral("Help"))->click();
    // Help shows its message and leaves the dialog open.
    QCOMPARE(LastMessage(fixture.messages), std::string(kScoresHelpMessage));
    QVERIFY(dialog->isVisible());

    // Enter closes it; the spoken message goes with it.
    QTest::keyClick(dialog, Qt::Key_Return);
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    // Closing the dialog clears the last spoken text, so Alt+0 cannot repeat it.
    QVERIFY(fixture.window().session().auditory().last_spoken.empty());
  }

  void AMissingScoreFileListsNoScores() {
    TutorFixture fixture;
    fixture.OpenReady();
    ui::ScoresDialog* dialog = OpenScores(fixture);
    QVERIFY(dialog != nullptr);
    // With no Score.mx, the list shows a single placeholder row, which is also spoken.
    QCOMPARE(Items(dialog->list()), QStringList({QStringLiteral("No scores are listed.")}));
    QVERIFY(EndsWith(fixture.speech.spoken.back(), "No scores are listed."));

    // Paste to e-mail has nothing to read: the dialog stays.
    dialog->button(QStringLiteral("Paste to e-mail"))->click();
    QCOMPARE(LastMessage(fixture.messages), std::string("Error reading file"));
    QVERIFY(dialog->isVisible());
    // Copy to desktop closes the dialog, then finds no file.
    dialog->button(QStringLiteral("Copy to desktop"))->click();
    // The message comes after the dialog closes, so it is waited for.
    QTRY_COMPARE(LastMessage(fixture.messages),
                 std::string("Sorry, I can't find any Score.mx file!"));
    QVERIFY(!fs::exists(fixture.desktop() / "Score.mx"));
  }

  void PasteToEmailPutsTheMarkedBlockOnTheClipboardAndOnNoWritesTheDesktopFile() {
    TutorFixture fixture;
    std::string scores = ScoreFile(kSeveralSets);
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "Score.mx", scores));
    fixture.OpenReady();

    // Yes: it pasted well; nothing more happens.
    fixture.messages.answers = {true};
    OpenScores(fixture)->button(QStringLiteral("Paste to e-mail"))->click();
    QTRY_COMPARE(fixture.messages.questions.size(), std::size_t{1});
    QCOMPARE(fixture.messages.questions.back(), EmailQuestion());
    QVERIFY(ClipboardHasTutorMark());
    std::string block = platform::ToCp1252Lossy(ClipboardText(), '?');
    // The block starts with CRLF and a header naming the student, contains the encoded score
    // records, and ends with a blank line.
    QVERIFY(StartsWith(block, "\r\nMoralix scores from Ann Smith ("));
    QVERIFY(EndsWith(block, "\r\n\r\n"));
    QVERIFY(Contains(block, EncodeScoreRecords(scores)));
    QVERIFY(fixture.DialogOnShow() == nullptr);
    QVERIFY(!fs::exists(fixture.desktop() / "Paste scores into e-mail.txt"));

    // No: the same text goes into a file on the desktop, once.
    fixture.messages.answers = {false};
    OpenScores(fixture)->button(QStringLiteral("Paste to e-mail"))->click();
    QTRY_COMPARE(LastMessage(fixture.messages), EmailFileMessage());
    // The desktop file holds exactly the text placed on the clipboard.
    QCOMPARE(Read(fixture.desktop() / "Paste scores into e-mail.txt"), block);

    // A desktop file that cannot be written is reported with its cause.
    fs::remove(fixture.desktop() / "Paste scores into e-mail.txt");
    // A folder in place of the file makes the write fail, and the message must give the cause.
    fs::create_directory(fixture.desktop() / "Paste scores into e-mail.txt");
    fixture.messages.answers = {false};
    OpenScores(fixture)->button(QStringLiteral("Paste to e-mail"))->click();
    QTRY_VERIFY(StartsWith(LastMessage(fixture.messages),
                           "Sorry, I couldn't put the score data into a file on your desktop"));
    QVERIFY(Contains(LastMessage(fixture.messages), "it is not a regular file"));
  }

  void AScoreFileOfOneMebibyteIsNotPasted() {
    TutorFixture fixture;
    std::string record = ScoreFile({{"Smith", "Ann", "ES01", 90}});
    // A file of exactly 1 048 576 bytes, starting with one real score line and padded with 'x', is
    // refused before any question is asked.
    std::string big(1048576, 'x');
    big.replace(0, record.size(), record);
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "Score.mx", big));
    fixture.OpenReady();
    ui::ScoresDialog* dialog = OpenScores(fixture);
    dialog->button(QStringLiteral("Paste to e-mail"))->click();
    QCOMPARE(LastMessage(fixture.messages), std::string("Error reading file"));
    QVERIFY(fixture.messages.questions.empty());
    QVERIFY(dialog->isVisible());
    // reject closes the dialog before the fixture is destroyed.
    dialog->reject();
  }

  void CopyToDesktopAndToAFlashDrive() {
    TutorFixture fixture;
    std::string scores = ScoreFile(kSeveralSets);
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "Score.mx", scores));
    fixture.OpenReady();
    OpenScores(fixture)->button(QStringLiteral("Copy to desktop"))->click();
    QTRY_COMPARE(LastMessage(fixture.messages), std::string(kDesktopCopiedMessage));
    QCOMPARE(Read(fixture.desktop() / "Score.mx"), scores);

    OpenScores(fixture)->button(QStringLiteral("Copy to flash drive"))->click();
    // Copy to flash drive opens the copy dialog.
    QVERIFY(fixture.WaitForDialog<ui::CopyDialog>() != nullptr);
  }

  void TheReducedDialogOfAScoreFileArgument() {
    DesktopHome home;
    fs::path folder = home.home() / "Class" / "mx";  // a lower-case folder stays as it is
    fs::create_directories(folder);
    // The score file and settings sit in a folder outside the fixture's data folder, as a
    // student's file given by path would.
    QVERIFY(WriteFileAtomically(folder / "Score.mx", ScoreFile(kSeveralSets)));
    QVERIFY(
        WriteFileAtomically(folder / "MX.ini", "[MX]\r\nFirst name=Ann\r\nLast name=Smith\r\n"));
    // Kept to check at the end that viewing through the reduced dialog leaves MX.ini unchanged.
    std::string settings_before = Read(folder / "MX.ini");
    StartupArguments arguments = ParseCommandLine({(folder / "Score.mx").string()});
    // A path to a Score.mx file on the command line selects the score view instead of the tutor.
    QVERIFY(arguments.score_view);

    platform::RecordingMessageService messages;
    platform::RecordingUrlOpener urls;
    platform::RecordingSpeech speech;
    platform::RecordingMessageService questions;
    TestPrintSessions printing;
    ui::FieldPrinter printer(printing, questions);
    // The view is built from recording services alone; no main window exists in this test.
    ui::ScoreView view(arguments.score_file, {messages, urls, speech, printer});
    QSignalSpy finished(&view, &ui::ScoreView::finished);
    view.Open();
    ui::ScoresDialog* dialog = view.dialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Without a main window, the dialog is a top-level window.
    QVERIFY(dialog->parentWidget() == nullptr);
    QCOMPARE(dialog->list()->count(), 4);
    QVERIFY(dialog->button(QStringLiteral("Print")) != nullptr);
    // The reduced layout drops Copy to desktop and Find file but keeps Print.
    QVERIFY(dialog->button(QStringLiteral("Copy to desktop")) == nullptr);
    QVERIFY(dialog->button(QStringLiteral("Find file")) == nullptr);
    QCOMPARE(dialog->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(Contains(speech.spoken.back(), "Smith Ann: ES03 - Utilitarianism = 100"));

    messages.answers = {false};
    dialog->button(QStringLiteral("Paste to e-mail"))->click();
    // finished is emitted once Paste to e-mail has been handled and No was answered.
    QVERIFY(finished.wait(3000));
    QCOMPARE(messages.questions.back(), EmailQuestion());
    QVERIFY(StartsWith(platform::ToCp1252Lossy(ClipboardText(), '?'),
                       "\r\nMoralix scores from Ann Smith ("));
    QCOMPARE(LastMessage(messages), EmailFileMessage());
    // The e-mail file goes to the desktop of the DesktopHome, like the full dialog's.
    QVERIFY(fs::exists(home.desktop() / "Paste scores into e-mail.txt"));
    QCOMPARE(Read(folder / "MX.ini"), settings_before);
  }

  void TheCopyDialogListsArrivingDrivesAndMergesOntoThem() {
    TutorFixture fixture;
    // Different seeds keep the two students' lines distinct.
    std::string mine = ScoreFile({{"Smith", "Ann", "ES01 - Introduction", 95}}, 1);
    std::string theirs = ScoreFile({{"Lee", "Bo", "ES01 - Introduction", 60}}, 2);
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "Score.mx", mine));
    fs::path stick = fixture.base_folder() / "media" / "STICK";
    fs::path other = fixture.base_folder() / "media" / "other";
    // The stick already holds another student's Score.mx in its MX folder, while the other drive
    // is empty.
    fs::create_directories(stick / "MX");
    fs::create_directories(other);
    QVERIFY(WriteFileAtomically(stick / "MX" / "Score.mx", theirs));
    fixture.OpenReady();

    fixture.Action(command::kCopyScores)->trigger();
    auto* dialog = fixture.WaitForDialog<ui::CopyDialog>();
    QVERIFY(dialog != nullptr);
    // The drive monitor starts when the dialog opens and stops when it closes, as checked at the
    // end.
    QVERIFY(fixture.drives.started());
    QVERIFY(fixture.messages.messages.empty());  // not run from a flash drive
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Copy scores or program to flash drive"));
    QCOMPARE(dialog->targets_label()->text(), QStringLiteral("to this removable drive"));
    QVERIFY(dialog->choice(CopyWhat::kScores)->isChecked());
    // The data folder has no mxsetup, so both program choices are disabled; the next test adds one
    // and they become enabled.
    QVERIFY(!dialog->choice(CopyWhat::kProgram)->isEnabled());
    QVERIFY(!dialog->choice(CopyWhat::kScoresAndProgram)->isEnabled());
    QCOMPARE(dialog->targets()->count(), 4);

    // Nothing to copy to yet.
    dialog->copy_button()->click();
    QCOMPARE(LastMessage(fixture.messages),
             std::string("Please insert or highlight a flash drive to copy to."));

    QString stick_path = platform::PathToQString(stick);
    fixture.drives.Plug(stick_path, QStringLiteral("STICK"));
    // A drive with an empty label is listed as " - Removable Drive".
    fixture.drives.Plug(platform::PathToQString(other), QString());
    QCOMPARE(Items(dialog->targets()),
             QStringList({stick_path + QStringLiteral(" - STICK"),
                          platform::PathToQString(other) + QStringLiteral(" - Removable Drive")}));
    // The drive plugged last becomes the current row; row 0 is then picked so the stick is the
    // target.
    QCOMPARE(dialog->targets()->currentRow(), 1);
    dialog->targets()->setCurrentRow(0);

    dialog->copy_button()->click();
    QCOMPARE(LastMessage(fixture.messages), std::string("All copied!"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Copy scores or program to flash drive"));
    // After the copy, both files hold both students' lines, so the merge runs in both directions.
    for (const fs::path& file : {fixture.data_folder() / "Score.mx", stick / "MX" / "Score.mx"}) {
      QVERIFY(Contains(Read(file), mine));
      QVERIFY(Contains(Read(file), theirs));
    }
    // Only the highlighted drive was a target, so the other one gets no MX folder.
    QVERIFY(!fs::exists(other / "MX"));

    // A drive pulled out goes from the list; the one left is selected.
    fixture.drives.Pull(stick_path);
    QCOMPARE(dialog->targets()->count(), 1);
    // When the stick is pulled, the one drive left becomes current.
    QCOMPARE(dialog->targets()->currentRow(), 0);

    // A picked folder joins the list; with all ticked, a target that fails is named.
    dialog->browse_button()->click();
    // The browse dialog is a child named BrowseFolder; emitting fileSelected directly picks a
    // folder without user input.
    auto* picker = dialog->findChild<QFileDialog*>(QStringLiteral("BrowseFolder"));
    QVERIFY(picker != nullptr);
    fs::path blocked = fixture.base_folder() / "blocked";
    // blocked is a file, so copying scores into it must fail.
    QVERIFY(WriteFileAtomically(blocked, "a file, not a folder"));
    emit picker->fileSelected(platform::PathToQString(blocked));
    picker->reject();
    QCOMPARE(dialog->targets()->count(), 2);
    QCOMPARE(dialog->targets()->item(1)->text(),
             QStringLiteral("- ") + platform::PathToQString(blocked / ""));
    // Ticking all drives makes every listed target a destination and puts the label in the plural;
    // a second click below restores it.
    dialog->all_drives()->click();
    QCOMPARE(dialog->targets_label()->text(), QStringLiteral("To these removable drives"));
    dialog->copy_button()->click();
    std::string report = LastMessage(fixture.messages);
    QVERIFY2(StartsWith(report, "Not everything was copied!\n\nThe scores could not be copied to " +
                                    (blocked / "").string()),
             report.c_str());
    // The failure at one target does not stop the copy to the others.
    QVERIFY(fs::exists(other / "MX" / "Score.mx"));  // the other target was copied all the same
    dialog->all_drives()->click();
    QCOMPARE(dialog->targets_label()->text(), QStringLiteral("To this removable drive"));

    dialog->reject();
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    QVERIFY(!fixture.drives.started());
  }

  void WithAPortableInstallerTheProgramGoesToTheDrive() {
    TutorFixture fixture;
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "Score.mx",
                                ScoreFile({{"Smith", "Ann", "ES01 - Introduction", 95}})));
    // An mxsetup file in the data folder is what enables the program choices.
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "mxsetup", "#!/bin/sh\n"));
    fs::path stick = fixture.base_folder() / "STICK";
    fs::create_directories(stick);
    fixture.OpenReady();
    fixture.Action(command::kCopyScores)->trigger();
    auto* dialog = fixture.WaitForDialog<ui::CopyDialog>();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->choice(CopyWhat::kProgram)->isEnabled());
    QVERIFY(dialog->choice(CopyWhat::kScoresAndProgram)->isEnabled());
    fixture.drives.Plug(platform::PathToQString(stick), QStringLiteral("STICK"));
    dialog->choice(CopyWhat::kProgram)->click();
    dialog->copy_button()->click();
    QCOMPARE(LastMessage(fixture.messages), std::string("All copied!"));
    QCOMPARE(Read(stick / "mxsetup"), std::string("#!/bin/sh\n"));
    // Copying the program alone creates no MX folder on the stick.
    QVERIFY(!fs::exists(stick / "MX"));  // the program alone leaves the scores alone
    dialog->reject();
  }

  void AMountedDiskImageIsListedAndTakesTheScores() {
    // Mounting a loop image needs root and mkfs.ext4, so either one missing skips this test.
    if (geteuid() != 0) QSKIP("mounting a disk image needs root");
    if (QStandardPaths::findExecutable(QStringLiteral("mkfs.ext4")).isEmpty()) {
      QSKIP("mkfs.ext4 is not installed");
    }
    TutorFixture fixture;
    std::string mine = ScoreFile(kSeveralSets);
    QVERIFY(WriteFileAtomically(fixture.data_folder() / "Score.mx", mine));
    QString image = platform::PathToQString(fixture.base_folder() / "stick.img");
    fs::path mount_point = fixture.base_folder() / "stick";
    fs::create_directories(mount_point);
    // Creates an 8 MB ext4 image file labelled CLASS; -F lets mkfs.ext4 work on a regular file,
    // and -q keeps it quiet.
    QCOMPARE(QProcess::execute(QStringLiteral("mkfs.ext4"),
                               {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-L"),
                                QStringLiteral("CLASS"), image, QStringLiteral("8M")}),
             0);
    fixture.OpenReady();
    // The real mount monitor, with allow_images set so loop-mounted images are listed as drives.
    platform::SystemMountMonitor drives(/*allow_images=*/true);
    std::string settings = Read(fixture.data_folder() / "MX.ini");
    // The dialog is built directly around the real monitor instead of the fixture's fake drives;
    // nullopt leaves the second source empty.
    ui::CopyDialog dialog(fixture.window().dialogs(),
                          {fixture.data_folder() / "Score.mx", std::nullopt}, drives,
                          fixture.messages, &fixture.window());
    dialog.show();

    // The guard's destructor unmounts the image if the test ends early, because a failed check
    // returns from the slot.
    struct Unmount {
      QString folder;
      bool mounted = false;
      ~Unmount() {
        if (mounted) QProcess::execute(QStringLiteral("umount"), {folder});
      }
    } unmount{platform::PathToQString(mount_point)};
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"),
                                                    image, platform::PathToQString(mount_point)}) !=
        0) {
      QSKIP("this machine cannot mount a loop image");
    }
    // Set only after mount succeeded, so the guard never unmounts what was not mounted.
    unmount.mounted = true;
    // The monitor notices the new mount asynchronously, so the list is polled for up to 5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.targets()->count() == 1, 5000);
    // Volume labels come from udev's /dev/disk/by-label; without udev a volume is unnamed.
    QString label = fs::exists("/dev/disk/by-label") ? QStringLiteral("CLASS")
                                                     : QStringLiteral("Removable Drive");
    QCOMPARE(dialog.targets()->item(0)->text(),
             platform::PathToQString(mount_point) + QStringLiteral(" - ") + label);
    dialog.copy_button()->click();
    QCOMPARE(LastMessage(fixture.messages), std::string("All copied!"));
    // The new file system holds no score file, so the copy equals the local file exactly.
    QCOMPARE(Read(mount_point / "MX" / "Score.mx"), mine);

    QCOMPARE(QProcess::execute(QStringLiteral("umount"), {platform::PathToQString(mount_point)}),
             0);
    // Cleared after the explicit unmount so the guard does not unmount a second time.
    unmount.mounted = false;
    // The unmounted image leaves the list within 5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.targets()->count() == 0, 5000);
    dialog.reject();
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::ScoresTest)
#include "scores_test.moc"
