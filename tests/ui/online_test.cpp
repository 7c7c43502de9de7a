// The tutor's online commands: cloud sync through the cloud folder (conflicted copies included),
// the cloud dialog, the Help menu's dialogs and the update check at start-up.
#include <QKeyEvent>

#include "common/command_ids.h"
#include "common/file_io.h"
#include "common/text.h"
#include "online/cloud_folder.h"
#include "platform/paths.h"
#include "test_web_server.h"
#include "tutor_fixture.h"
#include "ui/common/about_box.h"
#include "ui/common/cloud_dialog.h"
#include "ui/common/supplements_dialog.h"
#include "ui/common/text_viewer.h"
#include "ui/common/update_dialog.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/last_user_dialog.h"
#include "ui/moralix/screen_presenter.h"

namespace mx::testing {

namespace fs = std::filesystem;

namespace {

// Two score lines that the start-up merge must carry into the student's file and back to the cloud
// copy word for word; the CRLF ending matches the lines the other tests build for Score.mx.
const std::string kOtherComputer = "AAAA1 Smith Ann: From the laptop = 90\r\n";
const std::string kThirdComputer = "BBBB2 Smith Ann: From the library = 80\r\n";

// Creates the parent folders first, because the conflicted copies go into a cloud folder that does
// not exist yet; a failed write only warns, so the test fails later at the first check that looks
// for the file.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  if (!WriteFileAtomically(file, text).ok()) qWarning("not written");
}

// Works the open set to its end, every answer right.
void CompleteTheSet(TutorFixture& fixture) {
  // Two zeros step past the set's opening screens before any problem is shown.
  fixture.Type("00");
  // ActionShowing gives the number of the action whose text is kSmallSetRight and is above zero
  // only while a problem offering that answer is on screen; guard caps the loop at 40 answers so a
  // set that never ends cannot hang the test.
  for (int guard = 0; guard < 40 && fixture.ActionShowing(kSmallSetRight) > 0; ++guard) {
    fixture.Type(std::to_string(fixture.ActionShowing(kSmallSetRight)));
    fixture.Type("0");
  }
}

}  // namespace

// A Qt Test class: each private slot runs as its own test with its own TutorFixture, and
// QTEST_MAIN at the end of the file runs them in order.
class OnlineTest : public QObject {
  Q_OBJECT

 private slots:
  void ScoresReachTheCloudWithConflictedCopiesMerged() {
    TutorFixture fixture;
    // The cloud folder is placed under the fixture's home, in Desktop/Dropbox/MX, so start-up
    // finds it there without a picked folder.
    fs::path cloud = fixture.home() / "Desktop/Dropbox/MX";
    Write(cloud / "Score (conflicted copy 2026-12-12).mx", kOtherComputer);
    Write(cloud / "Score.sync-conflict-20261212-101010-ABCDEFG.mx", kThirdComputer);
    // Syncing=1 turns cloud sync on from the start, and the names let start-up go on without
    // asking for them.
    fixture.WriteSettings({"First name=Ann", "Last name=Smith", "Syncing=1"});
    ui::MainWindow& window = fixture.Open({"start"});
    QTRY_VERIFY(fixture.StartupFinished());
    QVERIFY(window.session().options().syncing);
    QVERIFY(fixture.Action(command::kCloudSync)->isChecked());
    // At start both copies were merged into the student's file and removed.
    std::string local = fixture.ReadDataFile("Score.mx");
    QVERIFY(Contains(local, kOtherComputer) && Contains(local, kThirdComputer));
    QVERIFY(!fs::exists(cloud / "Score (conflicted copy 2026-12-12).mx"));
    QVERIFY(!fs::exists(cloud / "Score.sync-conflict-20261212-101010-ABCDEFG.mx"));
    // Start-up also writes the settings file into the cloud folder.
    QVERIFY(fs::exists(cloud / "MX.ini"));

    QVERIFY(fixture.Drop({fixture.WriteSet("SMALL", kSmallSet)}));
    CompleteTheSet(fixture);
    // The upload to the cloud follows the completed set, so the check retries for up to 5 seconds;
    // value_or("") turns a missing file into a failed match.
    QTRY_VERIFY_WITH_TIMEOUT(
        Contains(ReadWholeFile(cloud / "Score.mx", kMaxScoreFileBytes).value_or(""), "Smith Ann: Small Window Set = "),
        5000);
    std::string in_cloud = ReadWholeFile(cloud / "Score.mx", kMaxScoreFileBytes).value_or("");
    // The cloud copy still holds both merged lines, so the new score was added to the merged file
    // and did not replace it.
    QVERIFY(Contains(in_cloud, kOtherComputer) && Contains(in_cloud, kThirdComputer));
  }

  void TheCloudDialogUsesAPickedFolder() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    window.commands().Run(command::kCloudSync);
    auto* dialog = fixture.WaitForDialog<ui::CloudDialog>();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Cloud Sync"));
    QVERIFY(dialog->text_field()->toPlainText().startsWith("How does cloud sync work?"));
    // No cloud folder: the message, and the box stays clear.
    dialog->use_box()->click();
    QVERIFY(!dialog->use_box()->isChecked());
    QCOMPARE(fixture.messages.messages.back(), std::string(kNoCloudFolderMessage));
    dialog->reject();
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    // Even a rejected dialog writes Syncing=0 into MX.ini with its CRLF ending.
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "Syncing=0\r\n"));

    // A folder picked on this computer (kept in its configuration folder, not in MX.ini).
    fs::path picked = fixture.home() / "Nextcloud";
    fs::create_directories(picked);
    // The picked folder is stored under the per-computer configuration folder, which is where the
    // next dialog looks for it.
    QVERIFY(RememberPickedCloudFolder(fixture.home() / ".config/Moralix", picked));
    window.commands().Run(command::kCloudSync);
    dialog = fixture.WaitForDialog<ui::CloudDialog>();
    QVERIFY(dialog->folder_label()->text().contains(QString::fromStdString(picked.string())));
    dialog->use_box()->click();
    QVERIFY(dialog->use_box()->isChecked());
    dialog->ok_button()->click();
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    QVERIFY(window.session().options().syncing);
    QVERIFY(fixture.Action(command::kCloudSync)->isChecked());
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "Syncing=1\r\n"));
    // Turning sync on creates an MX subfolder in the picked folder and writes the settings there.
    QVERIFY(fs::exists(picked / "MX/MX.ini"));
    QVERIFY(!Contains(fixture.ReadDataFile("MX.ini"), "Nextcloud"));
  }

  void HelpMenuCommandsOpenTheirDialogs() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    struct Case {
      int command;
      QString title;
    };
    // Each case pairs a command id with its viewer's title; every viewer must show more than 200
    // characters, so an empty text fails.
    const Case viewers[] = {{command::kHelp, "Moralix Help"},
                            {command::kNews, "Moralix News"},
                            {command::kBooks, "Related Books"}};
    for (const Case& c : viewers) {
      window.commands().Run(c.command);
      auto* viewer = fixture.WaitForDialog<ui::TextViewer>();
      QVERIFY(viewer != nullptr);
      QCOMPARE(viewer->windowTitle(), c.title);
      QVERIFY(viewer->field()->toPlainText().size() > 200);
      viewer->reject();
      QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    }
    // F1 is Help.
    QVERIFY(TutorFixture::WaitActive(&window));
    // The key goes straight to the screen view, which must pass F1 on to the Help command.
    QTest::keyClick(window.presenter().screen_view(), Qt::Key_F1);
    auto* help = fixture.WaitForDialog<ui::TextViewer>();
    QVERIFY(help != nullptr);
    QCOMPARE(help->windowTitle(), QStringLiteral("Moralix Help"));
    help->reject();
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);

    // The About command is run by its toolbar id, its plain id plus kToolbarOffset, and must open
    // the same box.
    window.commands().Run(command::kAbout + command::kToolbarOffset);
    auto* about = fixture.WaitForDialog<ui::AboutBox>();
    QVERIFY(about != nullptr);
    QCOMPARE(about->windowTitle(), QStringLiteral("Moralix - 25 March 2019 version"));
    // The data link opens the parent of the data folder through the recording URL opener, and the
    // box closes after the click.
    about->link_button(ui::AboutBox::Link::kData)->click();
    QCOMPARE(fixture.urls.opened.back(),
             QUrl::fromLocalFile(platform::PathToQString(fixture.data_folder().parent_path())));
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);

    window.commands().Run(command::kSupplements);
    auto* supplements = fixture.WaitForDialog<ui::SupplementsDialog>();
    QVERIFY(supplements != nullptr);
    QCOMPARE(supplements->areas()->count(), 4);
    // The fixture sets no sites in this test, so the dialog has no download button to show.
    QVERIFY(!supplements->download_button()->isVisible());  // no sites in this build
    supplements->reject();
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);

    window.commands().Run(command::kUpdate);
    auto* update = fixture.WaitForDialog<ui::UpdateDialog>();
    QVERIFY(update != nullptr);
    // With no sites configured, the update dialog shows its no-sites label.
    QVERIFY(update->no_sites_label() != nullptr);
    update->close_button()->click();
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
  }

  void TheStartCountsDownAndChecksTheSites() {
    TestWebServer server;
    // The route answers every request for the version file with status 200 and the body
    // "20190325".
    server.Route("/mx/mxver.txt", {200, "20190325", {}, false, 0});
    TutorFixture fixture;
    // The same root is given twice, so two sites are checked; that is why two requests are
    // expected below.
    fixture.sites = ParseSites((server.root() + "/mx " + server.root() + "/mx").toStdString());
    fixture.WriteSettings({"First name=Ann", "Last name=Smith", "AutoCheck=2", "CheckCount=1"});
    fixture.Open({});
    auto* last_user = fixture.WaitForDialog<ui::LastUserDialog>();
    QVERIFY(last_user != nullptr);
    last_user->yes_button()->click();
    QTRY_VERIFY(fixture.StartupFinished());
    // The check runs after start-up, so the written CheckCount is waited for up to 5 seconds, and
    // the key is matched regardless of case.
    QTRY_VERIFY_WITH_TIMEOUT(ContainsIgnoreCase(fixture.ReadDataFile("MX.ini"), "CheckCount=9\r\n"),
                             5000);
    QCOMPARE(server.requests(), (QStringList{"/mx/mxver.txt", "/mx/mxver.txt"}));
    // A successful check shows no message.
    QVERIFY(fixture.messages.messages.empty());
    // After the check, the install command becomes visible.
    QTRY_VERIFY(fixture.Action(command::kInstallDeductix)->isVisible());
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::OnlineTest)
#include "online_test.moc"
