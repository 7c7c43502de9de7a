// The score processor's window: its layouts, options and messages, the student list, the
// collection box, autorecord, the clipboard, the report preview and the keys.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "common/profile_file.h"
#include "common/text.h"
#include "online/cloud_folder.h"
#include "platform/clipboard.h"
#include "platform/text.h"
#include "reports/moratally_commands.h"
#include "reports/report.h"
#include "scores/score_block_encoder.h"
#include "tally_fixture.h"
#include "ui/common/cloud_dialog.h"

namespace mx::testing {

namespace {

// Four records for three students: Ann Lee has two exercises, and the lower-case "mcdonald ann"
// lets tests see the display form; Logic and Ethics are the only titles.
const std::vector<Score> kClass = {{"Lee", "Ann", "Logic", 90},
                                   {"Lee", "Ann", "Ethics", 60},
                                   {"mcdonald", "ann", "Logic", 75},
                                   {"Cruz", "Cy", "Logic", 40}};

// Row texts from top to bottom; an empty list gives an empty QStringList.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// A click on a button's indicator (a click beside a short caption misses a radio button).
void Click(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void ClickItem(QListWidget* list, const QString& text) {
  // Matches the whole row text; if no row matches, QVERIFY2 fails with that text and returns from
  // this helper only.
  QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  QVERIFY2(!found.isEmpty(), qPrintable(text));
  // Item rectangles are in viewport coordinates, so the click is sent to the viewport rather than
  // to the list widget.
  QRect rect = list->visualItemRect(found.front());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

std::string Setting(TallyFixture& fixture, const std::string& key) {
  // The "-" default tells a missing key from an empty value; the file is read from disk, so only
  // what the window has saved is seen.
  return ProfileFile(fixture.data_folder() / "Moratally.ini").ReadString("Moratally", key, "-");
}

// A class recorded from a folder, then shown as the collection.
ui::TallyWindow& OpenWithClass(TallyFixture& fixture) {
  ui::TallyWindow& window = fixture.Open();
  // The folder is queued before the Browse click, so that BrowseFolder call returns it.
  fixture.files.folders.push_back(
      platform::PathToQString(fixture.ScoreFolder("usb", kClass).string()));
  // Browse picks the folder, Record copies its scores into the collection, and the view button
  // shows the collection; this order is needed for the list to fill.
  Click(window.controls().browse);
  Click(window.controls().record);
  Click(window.controls().view_collection);
  window.processor().ShowEveryStudent();
  return window;
}

}  // namespace

class TallyWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void EachLayoutIsBuilt() {
    // One expected outcome for each pair of Bigsize and Portrait settings.
    struct Case {
      const char* settings[2];
      TallyLayout layout;
      int points;
      const char* drives_title;
      const char* record;
    };
    // The big layouts use 13 points; the portrait ones change the drives title and the record
    // caption.
    const Case cases[] = {
        {{"Bigsize=0", "Portrait=0"}, TallyLayout::kNormal, 11, "Flash drives", "&Record"},
        {{"Bigsize=1", "Portrait=0"}, TallyLayout::kBig, 13, "Flash drives", "&Record"},
        {{"Bigsize=0", "Portrait=1"},
         TallyLayout::kPortrait,
         11,
         "<< Flash drives",
         "&Record (manually)"},
        {{"Bigsize=1", "Portrait=1"},
         TallyLayout::kBigPortrait,
         13,
         "<< Flash drives",
         "&Record (manually)"},
    };
    for (const Case& c : cases) {
      // A new fixture for each case, so every layout starts from a fresh home.
      TallyFixture fixture;
      fixture.WriteSettings({c.settings[0], c.settings[1]});
      ui::TallyWindow& window = fixture.Open();
      QCOMPARE(window.layout(), c.layout);
      QCOMPARE(window.font().pointSize(), c.points);
      QCOMPARE(window.controls().drives_title->text(), QString::fromLatin1(c.drives_title));
      QCOMPARE(window.controls().record->text(), QString::fromLatin1(c.record));
      // Portrait layouts must be taller than wide, and the others must not be.
      QCOMPARE(IsPortrait(c.layout), window.height() > window.width());
      QCOMPARE(window.windowTitle(), QStringLiteral(" Moratally (Moralix's Score Processor)"));
      QCOMPARE(Items(window.controls().drives).front(), QStringLiteral(" Please insert a flash"));
      QCOMPARE(window.controls().view_collection->text(), QStringLiteral("VIEW"));
      QCOMPARE(window.controls().view_file->text(), QStringLiteral("view"));
      // Every control can be found by a screen reader.
      for (QWidget* widget : window.centralWidget()->findChildren<QWidget*>()) {
        // Only widgets whose object name starts with 'c' and that are not labels must have an
        // accessible name.
        if (widget->objectName().startsWith(QLatin1Char('c')) &&
            qobject_cast<QLabel*>(widget) == nullptr) {
          QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
      }
    }
  }

  void TheOptionsAnswerWithTheirMessages() {
    TallyFixture fixture;
    ui::TallyWindow& window = OpenWithClass(fixture);
    const ui::TallyControls& c = window.controls();
    QCOMPARE(Items(c.students),
             QStringList({QStringLiteral("Cruz Cy"), QStringLiteral("Lee Ann"),
                          QStringLiteral("McDonald Ann")}));  // names in display form
    // Four records give 3 names because Ann Lee's two records fold into one name, and 2 exercises
    // because only two titles occur.
    QCOMPARE(c.students_title->text(), QStringLiteral("3 names"));
    QCOMPARE(c.exercises_title->text(), QStringLiteral("2 exercises"));

    // With no name picked, One student only shows a hint, and Every student stays checked.
    Click(c.one_student);
    QCOMPARE(
        fixture.messages.messages.back(),
        std::string("To view scores from just ONE student,\r\nclick the name of that student."));
    QVERIFY(c.every_student->isChecked());

    // Likewise, Selected with no exercise picked shows a hint and leaves All checked.
    Click(c.selected);
    QVERIFY(StartsWith(fixture.messages.messages.back(), "To select just some exercises"));
    QVERIFY(c.all->isChecked());

    // Picking a name switches to one student: (60 + 90) / 2 gives 75.00, and the exercises are
    // listed by title with each score.
    ClickItem(c.students, QStringLiteral("Lee Ann"));
    QCOMPARE(c.heading->text(), QStringLiteral("2 exercises done at 75.00 average  -  Lee Ann"));
    QVERIFY(c.one_student->isChecked());
    QCOMPARE(Items(c.exercises),
             QStringList({QStringLiteral("Ethics = 60"), QStringLiteral("Logic = 90")}));

    // Back to every student, Logic is picked, and Selected narrows the exercise list to it; Cruz
    // Cy's one Logic score of 40 then gives 40.00.
    Click(c.every_student);
    ClickItem(c.exercises, QStringLiteral("Logic"));
    Click(c.selected);
    QVERIFY(c.selected->isChecked());
    QCOMPARE(Items(c.exercises), QStringList({QStringLiteral("Logic")}));
    ClickItem(c.students, QStringLiteral("Cruz Cy"));
    QCOMPARE(c.heading->text(),
             QStringLiteral("The one selected exercise done at 40.00 average  -  Cruz Cy"));
  }

  void DeleteErasesTheStudentWhenTheTeacherSaysYes() {
    TallyFixture fixture;
    ui::TallyWindow& window = OpenWithClass(fixture);
    const ui::TallyControls& c = window.controls();
    ClickItem(c.students, QStringLiteral("Cruz Cy"));
    c.students->setFocus();
    // The reply queued for the next question: "no" must leave all 3 names.
    fixture.messages.answers = {false};
    QTest::keyClick(c.students, Qt::Key_Delete);
    QCOMPARE(fixture.messages.questions.size(), std::size_t(1));
    QVERIFY(StartsWith(fixture.messages.questions[0],
                       "Do you want to erase the scores of Cruz Cy from score collection file "));
    QCOMPARE(c.students->count(), 3);
    fixture.messages.answers = {true};
    QTest::keyClick(c.students, Qt::Key_Delete);
    QCOMPARE(Items(c.students),
             QStringList({QStringLiteral("Lee Ann"), QStringLiteral("McDonald Ann")}));
    // Reading Data.mxo from disk shows that the erase was saved, not only removed from the list.
    QVERIFY(!Contains(fixture.ReadData("Data.mxo"), "Cruz Cy"));
  }

  void TypingANameInTheCollectionBoxMakesANewCollection() {
    TallyFixture fixture;
    ui::TallyWindow& window = fixture.Open();
    const ui::TallyControls& c = window.controls();
    // New collection shows a hint and moves focus into the collection box's editor.
    window.RunCommand(tally_command::kNewCollection);
    QCOMPARE(fixture.messages.messages.back(),
             std::string("Type a new filename ending in \".mxo\" in the SCORE COLLECTION box!"));
    QTRY_VERIFY(c.collection->lineEdit()->hasFocus());
    // Selecting all first makes the typed name replace the box's old text.
    c.collection->lineEdit()->selectAll();
    // Typed without the extension; the file that appears and the saved setting both carry ".mxo".
    QTest::keyClicks(c.collection->lineEdit(), QStringLiteral("period2"));
    QTest::keyClick(c.collection->lineEdit(), Qt::Key_Return);
    QCOMPARE(c.heading->text(), QStringLiteral("Viewing score collection file"));
    fixture.files.folders.push_back(
        platform::PathToQString(fixture.ScoreFolder("usb", kClass).string()));
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);  // Browse
    QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);  // Record
    // The new collection file exists only once something has been recorded into it.
    QTRY_VERIFY(std::filesystem::exists(fixture.data_folder() / "period2.mxo"));
    c.collection->showPopup();
    // The popup lists the collection files in the data folder, and the new one is the only one
    // there.
    QTRY_COMPARE(c.collection->count(), 1);
    QCOMPARE(c.collection->itemText(0), QStringLiteral("period2.mxo"));
    c.collection->hidePopup();
    // Closing the window saves the chosen collection in the settings.
    window.close();
    QCOMPARE(Setting(fixture, "MX Data File"), std::string("period2.mxo"));
  }

  void AutorecordRecordsADriveThatArrives() {
    TallyFixture fixture;
    ui::TallyWindow& window = fixture.Open();
    const ui::TallyControls& c = window.controls();
    std::filesystem::path drive = fixture.home.home() / "stick";
    // A fake drive whose score file sits in an MX folder, as on a student's stick.
    std::filesystem::create_directories(drive / "MX");
    QVERIFY(WriteFileAtomically(drive / "MX" / "Score.mx", ScoreFileText(kClass)));
    QString mount_point = platform::PathToQString(drive.string());

    fixture.drives.Plug(mount_point, QStringLiteral("stick"));
    // Plugging in a drive lists its mount point with the label shown as "STICK".
    QCOMPARE(Items(c.drives), QStringList({mount_point + QStringLiteral(" - STICK")}));
    // A hand-driven tick of the collecting timer; with autorecord off it must write no collection.
    window.collecting().Tick();  // autorecord is off
    QVERIFY(!std::filesystem::exists(fixture.data_folder() / "Data.mxo"));

    // Turning autorecord on lets the timer's own tick record the drive, which QTRY waits for.
    Click(c.autorecord);
    QCOMPARE(c.heading->text(),
             QStringLiteral("Autorecord records scores from all folders of inserted disks"));
    QTRY_VERIFY(Contains(fixture.ReadData("Data.mxo"), "Cruz Cy="));  // the timer's tick
    // After recording, the row shows the mount point and label in lower case.
    QCOMPARE(Items(c.drives), QStringList({mount_point.toLower() + QStringLiteral(" - stick")}));
    QCOMPARE(window.times_brought_to_front(), 1);
    QVERIFY(window.statusBar()->currentMessage().startsWith(
        QStringLiteral("1 score file and 4 scores processed (2 folders searched on drive ")));
    QVERIFY(!c.progress->isVisible());

    // Pulling the drive removes its row from the list.
    fixture.drives.Pull(mount_point);
    QVERIFY(Items(c.drives).isEmpty());
  }

  void AnEmailedBlockIsRecordedOnceAndTheTutorsOwnIgnored() {
    TallyFixture fixture;
    // An encoded block holding one record of Ann Lee's Logic score.
    std::string block = EncodeScoreBlock(ScoreFileText({{"Lee", "Ann", "Logic", 90}}), "Ann", "Lee",
                                         std::chrono::year_month_day{});
    // A block on the clipboard when the program starts is discarded.
    platform::WriteClipboard(platform::ToQString(block));
    ui::TallyWindow& window = fixture.Open();
    // The block present at start is cleared from the clipboard, so it is never recorded.
    QVERIFY(platform::ReadClipboard().text.isEmpty());

    // A block marked as the tutor's own copy is ignored by the tick.
    platform::WriteClipboard(platform::ToQString(block), /*tutor_mark=*/true);
    window.collecting().Tick();
    QVERIFY(!std::filesystem::exists(fixture.data_folder() / "Data.mxo"));

    // Text before the block does not stop it from being found; after the tick, the clipboard holds
    // the thank-you text in place of the block.
    platform::WriteClipboard(QStringLiteral("Dear teacher,\r\n") + platform::ToQString(block));
    window.collecting().Tick();
    QCOMPARE(platform::ReadClipboard().text,
             QStringLiteral("\r\n\r\nThanks, I recorded the scores!\r\n\r\n"));
    QVERIFY(Contains(fixture.ReadData("Data.mxo"), "Lee Ann="));
    QCOMPARE(window.controls().heading->text(),
             QStringLiteral("1 exercise done at 90.00 average  -  Lee Ann"));
    QVERIFY(window.controls().view_file->isChecked());
    std::string recorded = fixture.ReadData("Data.mxo");
    // The clipboard now holds only the thanks, so another tick must leave the collection byte for
    // byte the same.
    window.collecting().Tick();
    QCOMPARE(fixture.ReadData("Data.mxo"), recorded);
  }

  void ThePreviewShowsTheReportAndPrintsIt() {
    TallyFixture fixture;
    ui::TallyWindow& window = OpenWithClass(fixture);
    // The print command id shifted by kPictureOffset must also open the preview.
    window.RunCommand(tally_command::kPrint + tally_command::kPictureOffset);
    QTRY_VERIFY(window.preview() != nullptr && window.preview()->isVisible());
    ui::ReportPreview* preview = window.preview();
    QCOMPARE(preview->windowTitle(), QStringLiteral("Score Report preview - on temp.txt file"));
    // The preview writes the report to Temp.txt in the data folder and shows the same text with CR
    // LF turned into LF.
    std::string report = fixture.ReadData("Temp.txt");
    QVERIFY(StartsWith(report, "Moralix Scores  -  "));
    QCOMPARE(preview->text_box()->toPlainText(),
             platform::ToQString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    preview->RunCommand(ui::preview_command::kViewTempFile);
    // Viewing the temp file opens its folder; cleanPath drops trailing separators before
    // comparing.
    QCOMPARE(QDir::cleanPath(fixture.urls.opened.back().toLocalFile()),
             QDir::cleanPath(platform::PathToQString(fixture.data_folder())));

    // The save path is queued before the command that asks for it.
    fixture.files.saves.push_back(platform::PathToQString(fixture.home.home() / "class.csv"));
    preview->RunCommand(ui::preview_command::kSaveCsv);
    QVERIFY(StartsWith(
        ReadWholeFile(fixture.home.home() / "class.csv", kMaxScoreFileBytes).value_or(""),
        "Student,Ethics,Logic,Average\r\n"));

    // Save as PDF writes over an older file.
    const std::filesystem::path pdf = fixture.home.home() / "class.pdf";
    // Writing "older" first proves that saving a PDF replaces an existing file.
    QVERIFY(WriteFileAtomically(pdf, "older"));
    fixture.files.saves.push_back(platform::PathToQString(pdf));
    preview->RunCommand(ui::preview_command::kSavePdf);
    QVERIFY(StartsWith(ReadWholeFile(pdf, kMaxScoreFileBytes).value_or(""), "%PDF"));

    // Printing goes through the fixture's PdfFileChooser into report.pdf, and a finished print
    // closes the preview.
    preview->RunCommand(ui::preview_command::kPrint);  // into the fixture's PDF file
    QTRY_VERIFY(window.preview() == nullptr);          // printed: the preview closes
    QVERIFY(std::filesystem::file_size(fixture.home.home() / "report.pdf") > 0);
  }

  void TheKeysAndTogglesWork() {
    TallyFixture fixture;
    ui::TallyWindow& window = OpenWithClass(fixture);
    const ui::TallyControls& c = window.controls();
    // Tab goes round students, exercises, location, collection and drives.
    c.students->setFocus();
    QList<QWidget*> seen;
    // Five Tabs from the student list must visit exercises, location, collection and drives, then
    // wrap back to the students.
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << QApplication::focusWidget();
    }
    QCOMPARE(seen[0], static_cast<QWidget*>(c.exercises));
    // Location and collection are combo boxes whose line edit may take focus, so either the box or
    // a child of it counts.
    QVERIFY(c.location->isAncestorOf(seen[1]) || seen[1] == c.location);
    QVERIFY(c.collection->isAncestorOf(seen[2]) || seen[2] == c.collection);
    QCOMPARE(seen[3], static_cast<QWidget*>(c.drives));
    QCOMPARE(seen[4], static_cast<QWidget*>(c.students));

    QTest::keyClick(c.students, Qt::Key_V, Qt::AltModifier);
    // Alt+V checks the file view, and its caption turns to capitals like the view that is on.
    QVERIFY(c.view_file->isChecked());
    QCOMPARE(c.view_file->text(), QStringLiteral("VIEW"));
    QTest::keyClick(c.students, Qt::Key_W, Qt::AltModifier);
    QVERIFY(c.view_collection->isChecked());

    // Turning help balloons off clears the tool tips and saves Balloons=0.
    QAction* balloons = window.menus().action(tally_command::kBalloons);
    QCOMPARE(balloons->text(), QStringLiteral("&Help balloons: on"));
    QVERIFY(!c.record->toolTip().isEmpty());
    balloons->trigger();
    QCOMPARE(balloons->text(), QStringLiteral("&Help balloons: off"));
    QVERIFY(c.record->toolTip().isEmpty());
    QCOMPARE(Setting(fixture, "Balloons"), std::string("0"));
    // The shared dialogs are there.
    QVERIFY(window.menus().action(tally_command::kAbout)->isEnabled());
    QVERIFY(window.menus().action(tally_command::kCloudSync)->isEnabled());

    // Big window: saved, and the program starts again with the same boxes.
    c.location->lineEdit()->setText(QStringLiteral("/media/ann/STICK"));
    // setText emits no textEdited, so the signal is sent by hand as typing would send it, and the
    // window takes up the new location.
    emit c.location->lineEdit()->textEdited(c.location->lineEdit()->text());
    // Big window calls the release callback once, starts this program again with no arguments, and
    // saves Bigsize=1 along with the typed student disk.
    window.menus().action(tally_command::kBigWindow)->trigger();
    QCOMPARE(fixture.released, 1);
    QCOMPARE(fixture.programs.started.size(), std::size_t(1));
    QCOMPARE(fixture.programs.started[0].program, QApplication::applicationFilePath());
    QVERIFY(fixture.programs.started[0].arguments.isEmpty());
    QCOMPARE(Setting(fixture, "Bigsize"), std::string("1"));
    QCOMPARE(Setting(fixture, "Student disk"), std::string("/media/ann/STICK"));
    // Reopening stands in for the restarted program: it reads the saved settings and must come up
    // big with the same location.
    ui::TallyWindow& big = fixture.Open();
    QCOMPARE(big.layout(), TallyLayout::kBig);
    QCOMPARE(big.controls().location->currentText(), QStringLiteral("/media/ann/STICK"));

    // Escape in the student list closes the window.
    QTest::keyClick(big.controls().students, Qt::Key_Escape);
    QTRY_VERIFY(!big.isVisible());
  }

  void TheOnlineCommandsUseTheSharedDialogs() {
    TallyFixture fixture;
    ui::TallyWindow& window = fixture.Open();
    // Runs a command and waits, up to qWaitFor's default timeout, for a dialog to show; on timeout
    // it warns and returns null.
    auto open_dialog = [&](int command) {
      window.RunCommand(command);
      QDialog* dialog = nullptr;
      if (!QTest::qWaitFor(
              [&] { return (dialog = window.online().dialog_on_show()) != nullptr; })) {
        qWarning("no dialog opened");
      }
      return dialog;
    };
    QDialog* update = open_dialog(tally_command::kUpdate);
    QVERIFY(update != nullptr);
    QCOMPARE(update->windowTitle(), QStringLiteral("Check for new versions of Moratally"));
    update->reject();
    // Waiting for the dialog to go keeps the next open_dialog from catching this one.
    QTRY_VERIFY(window.online().dialog_on_show() == nullptr);

    QDialog* about = open_dialog(tally_command::kAbout);
    QVERIFY(about != nullptr);
    QCOMPARE(about->windowTitle(), QStringLiteral("Moratally - 25 March 2019 version"));
    about->reject();
    QTRY_VERIFY(window.online().dialog_on_show() == nullptr);

    // Help: the page is written to Docs and opened there.
    window.RunCommand(tally_command::kHelp);
    QCOMPARE(fixture.urls.opened.back(), QUrl::fromLocalFile(platform::PathToQString(
                                             fixture.data_folder() / "Docs" / "TallyHelp.htm")));

    // Cloud sync through a folder picked on this computer; the collections are copied there.
    std::filesystem::path picked = fixture.home.home() / "Syncthing";
    std::filesystem::create_directories(picked);
    // Stores the picked folder under the config place that the fixture lists in cloud_places.
    QVERIFY(RememberPickedCloudFolder(fixture.home.home() / ".config" / "Moralix", picked));
    auto* cloud = qobject_cast<ui::CloudDialog*>(open_dialog(tally_command::kCloudSync));
    QVERIFY(cloud != nullptr);
    QVERIFY(
        cloud->text_field()->toPlainText().startsWith("How does cloud sync work in Moratally?"));
    // Ticking the use box and pressing OK must turn syncing on, save Syncing=1, check the menu
    // item and copy the settings into the picked folder's MX folder.
    cloud->use_box()->click();
    cloud->ok_button()->click();
    QTRY_VERIFY(window.online().dialog_on_show() == nullptr);
    QVERIFY(window.processor().cloud_sync().syncing);
    QCOMPARE(Setting(fixture, "Syncing"), std::string("1"));
    QVERIFY(window.menus().action(tally_command::kCloudSync)->isChecked());
    QVERIFY(std::filesystem::exists(picked / "MX" / "Moratally.ini"));
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::TallyWindowTest)
#include "tally_window_test.moc"
