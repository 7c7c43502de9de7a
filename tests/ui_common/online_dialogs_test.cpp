// The online dialogs both programs share: the update check end to end against loopback servers,
// the text viewers' links, the supplements, the about box, the cloud dialog and the balloons.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include "content/builtin_resources.h"
#include "online/supplements.h"
#include "platform/fake_services.h"
#include "platform/network_http_client.h"
#include "test_web_server.h"
#include "ui/common/about_box.h"
#include "ui/common/balloon_text.h"
#include "ui/common/cloud_dialog.h"
#include "ui/common/online_commands.h"
#include "ui/common/supplements_dialog.h"
#include "ui/common/text_viewer.h"
#include "ui/common/update_checker.h"

namespace mx::ui {

using testing::TestWebServer;

namespace {

// The program's side, recording what the online features asked of it.
class FakeHost : public DialogHost, public OnlineHost {
 public:
  // The host window is shown at a fixed size, so dialogs opened on it have a visible owner.
  FakeHost() {
    window.resize(800, 600);
    window.show();
  }
  QWidget* host_window() override { return &window; }
  bool startup_phase() const override { return false; }
  const ColourPair& colours() const override { return colours_; }
  bool HandleDialogAltKey(QDialog*, char) override { return false; }
  // Each spoken prompt is kept in order, so tests read the latest one with spoken.back().
  void SpeakPrompt(const std::string& text) override { spoken.push_back(text); }
  void RememberSpoken(const std::string&) override {}
  void ShowMessage(QWidget* owner, const std::string& text) override {
    messages.ShowMessage(owner, text);
  }
  bool automatic_reading() const override { return false; }
  void DialogOpened(QDialog* dialog) override { on_show = dialog; }
  // Only the dialog now on show is cleared, so closing an older dialog leaves a newer one in
  // place.
  void DialogClosed(QDialog* dialog) override {
    if (on_show == dialog) on_show = nullptr;
  }

  DialogHost& dialog_host() override { return *this; }
  void ShowStatus(const std::string& text) override { statuses.push_back(text); }
  void RestoreTitle() override { ++restored; }
  void ShowSplash(const std::string& text) override { splashes.push_back(text); }
  void QuitForUpdate() override { quit = true; }
  QDialog* dialog_on_show() override { return on_show; }

  QWidget window;
  platform::RecordingMessageService messages;
  platform::RecordingUrlOpener urls;
  std::vector<std::string> spoken;
  std::vector<std::string> statuses;
  std::vector<std::string> splashes;
  // A QPointer becomes null by itself when its dialog is deleted, so on_show never points at a
  // destroyed dialog.
  QPointer<QDialog> on_show;
  int restored = 0;
  bool quit = false;

 private:
  ColourPair colours_{{255, 255, 255}, {221, 238, 255}};
};

class FakeUpdateSettings : public UpdateSettings {
 public:
  int auto_check() const override { return auto_check_value; }
  void SetAutoCheck(int value) override { auto_check_value = value; }
  bool del_setup() const override { return del_setup_value; }
  void SetDelSetup(bool value) override { del_setup_value = value; }
  int check_count() const override { return count; }
  // count_writes rises on every write, even one that leaves count unchanged, so a test can tell
  // that the countdown was not touched at all.
  void SetCheckCount(int value) override {
    count = value;
    ++count_writes;
  }
  int auto_check_value = 2;
  bool del_setup_value = true;
  int count = 2;
  int count_writes = 0;
};

// With MX_SHOTS set to a folder, a picture of the dialog is saved there to be looked at.
void Shoot(QWidget* dialog, const char* name) {
  // Does nothing unless MX_SHOTS is set and not empty; the dialog must be exposed before it is
  // grabbed into NAME.png in that folder.
  QByteArray folder = qgetenv("MX_SHOTS");
  if (folder.isEmpty()) return;
  dialog->show();
  if (!QTest::qWaitForWindowExposed(dialog)) return;
  dialog->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

// Both roots get "/mx" and are joined by one space, primary first, so roots A and B give "A/mx
// B/mx" for ParseSites.
SiteTable Sites(const TestWebServer& primary, const TestWebServer& alternate) {
  return ParseSites((primary.root() + "/mx " + alternate.root() + "/mx").toStdString());
}

// The places of a program in a temporary folder.
OnlinePlaces Places(const QTemporaryDir& folder, SiteTable sites) {
  OnlinePlaces places;
  places.program_file = (folder.path() + "/bin/moralix").toStdString();
  places.data_folder = (folder.path() + "/MX").toStdString();
  // Both folders are made before the file is written, since QFile does not create missing folders.
  std::filesystem::create_directories(places.data_folder);
  std::filesystem::create_directories(places.program_file.parent_path());
  QFile program(QString::fromStdString(places.program_file.string()));
  // A few bytes are written so the program path names an existing file.
  program.open(QIODevice::WriteOnly);
  program.write("program");
  places.sites = std::move(sites);
  return places;
}

// The version file of a site.
TestWebServer::Response Version(const QByteArray& text) {
  // The text is served as the whole body, so malformed versions such as "2019-03-26" reach the
  // checker as given.
  return {200, text, {}, false, 0};
}

// A program's side, its folders and an update checker, for one test.
struct Rig {
  // folder is declared before places, so the temporary folder already exists when Places builds
  // paths and folders inside it; reordering these members would break that.
  explicit Rig(SiteTable sites) : places(Places(folder, std::move(sites))) {}
  // The checker, drawing `draw` whenever it draws; with the given client and launcher, or the
  // rig's own (a plain client and a recording launcher).
  UpdateChecker& Checker(int draw, platform::HttpClient* client = nullptr,
                         platform::ProgramLauncher* launcher = nullptr) {
    // Each call replaces the previous checker; the draw function ignores its argument and always
    // returns draw, so the order in which sites are tried stays fixed for the test.
    checker = std::make_unique<UpdateChecker>(
        host,
        OnlineServices{host.messages, host.urls, launcher != nullptr ? *launcher : programs,
                       client != nullptr ? *client : http},
        places, [draw](int) { return draw; });
    return *checker;
  }
  FakeHost host;
  QTemporaryDir folder;
  platform::NetworkHttpClient http;
  platform::RecordingProgramLauncher programs;
  OnlinePlaces places;
  std::unique_ptr<UpdateChecker> checker;
};

}  // namespace

// Each private slot is one test, run by QtTest in declaration order with its own servers and rig.
class OnlineDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // The primary serves a newer version over TLS and the alternate an older one; with the primary
  // tried first, the checker should ask, download and run the setup without ever asking the
  // alternate.
  void AnUpdateIsFoundDownloadedOverTlsAndStarted() {
    TestWebServer primary(true);
    TestWebServer alternate;
    // The setup records the path it was given beside itself and ends.
    QByteArray setup = "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/started.txt\"\n" +
                       QByteArray(200, '#') + "\n";
    primary.Route("/mx/mxver.txt", Version("20190326"));
    // The padded script body is longer than the "too short" body that the failed-download test
    // uses.
    primary.Route("/mx/mxsetup", {200, setup, {}, false, 0});
    alternate.Route("/mx/mxver.txt", Version("20190325"));
    Rig rig(Sites(primary, alternate));
    // The one queued answer says yes to the update question.
    rig.host.messages.answers.push_back(true);
    // This client trusts the test server's certificate, so the TLS download can verify, and it has
    // an idle limit of 15000.
    platform::NetworkHttpClient trusting(15000, {TestWebServer::Certificate()});
    // A real detached launcher, so the shell script actually runs and writes started.txt.
    platform::DetachedProgramLauncher programs;
    // An odd draw: the primary site first.
    UpdateChecker& checker = rig.Checker(1, &trusting, &programs);
    FakeUpdateSettings settings;

    UpdateDialog* dialog = checker.OpenDialog(settings);
    // The dialog must be registered through DialogOpened before its button is pressed.
    QTRY_VERIFY(rig.host.on_show == dialog);
    dialog->check_now_button()->click();
    // Waiting on quit lets the asynchronous check, question and download run to their end.
    QTRY_VERIFY_WITH_TIMEOUT(rig.host.quit, 10000);
    QCOMPARE(rig.host.messages.questions,
             std::vector<std::string>{rig.places.sites.primary().base +
                                      " has a newer version of Moralix. Do you want to update "
                                      "Moralix right now?"});
    QVERIFY(rig.host.messages.messages.empty());
    QCOMPARE(rig.host.splashes.front(), std::string("Getting update from Web ..."));
    // The setup was saved in the data folder, so it writes started.txt there; its first argument
    // must be the program file's path.
    QFile started(rig.folder.filePath("MX/started.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(started.exists() && started.size() > 0, 10000);
    QVERIFY(started.open(QIODevice::ReadOnly));
    QCOMPARE(started.readAll().toStdString(), rig.places.program_file.string());
    // The newer version on the primary ends the search, so the alternate is never asked.
    QCOMPARE(primary.requests(), (QStringList{"/mx/mxver.txt", "/mx/mxsetup"}));
    QVERIFY(alternate.requests().isEmpty());
  }

  // The primary has the program's own version and the alternate an unreadable one; with the
  // alternate first, its bad reply brings the connection warning and a try on the other site, then
  // a summary naming both hosts.
  void CheckNowTellsWhatEachSiteGave() {
    TestWebServer primary;
    TestWebServer alternate;
    primary.Route("/mx/mxver.txt", Version("20190325"));
    alternate.Route("/mx/mxver.txt", Version("2019-03-26"));
    Rig rig(Sites(primary, alternate));
    UpdateChecker& checker = rig.Checker(2220);  // even: the alternate site first
    FakeUpdateSettings settings;
    UpdateDialog* dialog = checker.OpenDialog(settings);
    QSignalSpy done(&checker, &UpdateChecker::checkFinished);
    dialog->check_now_button()->click();
    // checkFinished is waited on rather than quit, since nothing newer is found.
    QVERIFY(done.wait(10000));
    QCOMPARE(rig.host.messages.messages,
             (std::vector<std::string>{
                 "The Internet connection may be bad. I'll check 127.0.0.1.",
                 "I can't find a newer version of Moralix on 127.0.0.1 or 127.0.0.1."}));
    // When the check ends the dialog closes, and DialogClosed clears on_show.
    QTRY_VERIFY(rig.host.on_show == nullptr);
    // The alternate gets exactly one version request even though its reply was unreadable.
    QCOMPARE(alternate.requests(), QStringList{"/mx/mxver.txt"});
    QVERIFY(rig.programs.started.empty());

    // A site that never answers gives up after the idle time, as a bad connection.
    TestWebServer silent;
    // This route never answers, so only the client's idle limit of 300 ends the request.
    silent.Route("/mx/mxver.txt", {200, {}, {}, true, 0});
    Rig silent_rig(Sites(silent, silent));
    platform::NetworkHttpClient impatient(300);
    std::optional<CheckResult> result;
    // CheckSite is called directly on site 0, with no dialog, and reports through the callback.
    silent_rig.Checker(1, &impatient).CheckSite(0, [&](CheckResult r) { result = r; });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 5000);
    QCOMPARE(*result, CheckResult::kUnreadable);
  }

  // A newer version is offered and accepted, but the setup body is too short to be used, so
  // nothing is started and no setup file stays.
  void AFailedDownloadStartsNothing() {
    TestWebServer primary;
    primary.Route("/mx/mxver.txt", Version("20190326"));
    primary.Route("/mx/mxsetup", {200, "too short", {}, false, 0});
    Rig rig(Sites(primary, primary));
    rig.host.messages.answers.push_back(true);
    // Setting the program changes the name used in the error message.
    rig.places.program = Program::kMoratally;
    std::optional<CheckResult> result;
    rig.Checker(1).CheckSite(0, [&](CheckResult r) { result = r; });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000);
    QCOMPARE(rig.host.messages.messages,
             std::vector<std::string>{
                 "Error in updating Moratally. Please check your Internet connection!"});
    QVERIFY(rig.programs.started.empty());
    QVERIFY(!rig.host.quit);
    QVERIFY(!QFile::exists(rig.folder.filePath("MX/mxsetup")));
  }

  // Three countdown cases on one checker: auto check 3 writes no count, auto check 1 counts 5 down
  // to 4 without going online, and the default 2 with count 1 runs a check and resets the count.
  void TheAutomaticCheckCountsStarts() {
    TestWebServer primary;
    TestWebServer alternate;
    primary.Route("/mx/mxver.txt", Version("20190325"));
    alternate.Route("/mx/mxver.txt", Version("2019032"));
    Rig rig(Sites(primary, alternate));
    UpdateChecker& checker = rig.Checker(7);

    FakeUpdateSettings never;
    never.auto_check_value = 3;
    checker.RunAutomaticCheck(never);
    QCOMPARE(never.count_writes, 0);

    FakeUpdateSettings counting;
    counting.auto_check_value = 1;
    counting.count = 5;
    checker.RunAutomaticCheck(counting);
    QCOMPARE(counting.count, 4);

    FakeUpdateSettings due;
    due.count = 1;
    QSignalSpy done(&checker, &UpdateChecker::checkFinished);
    checker.RunAutomaticCheck(due);
    QVERIFY(done.wait(10000));
    // After the due check the count is written back as 9; with nothing newer found, the automatic
    // check shows no message.
    QCOMPARE(due.count, 9);
    QVERIFY(rig.host.messages.messages.empty());
    // Each site is asked once: the primary matches the program's version and the alternate's text
    // is one digit short.
    QCOMPARE(primary.requests().size() + alternate.requests().size(), 2);
    // The status bar is put back to the program's name when the check ends.
    QCOMPARE(rig.host.statuses.back(), std::string("Moralix"));
  }

  // An empty site table turns the online parts off: no countdown, no busy state, no check button,
  // and no download link in the about box.
  void WithoutSitesNothingGoesOnline() {
    Rig rig(SiteTable{});
    UpdateChecker& checker = rig.Checker(1);
    FakeUpdateSettings settings;
    settings.count = 1;
    checker.RunAutomaticCheck(settings);
    QCOMPARE(settings.count_writes, 0);
    QVERIFY(!checker.busy());
    UpdateDialog* dialog = checker.OpenDialog(settings);
    QVERIFY(dialog->no_sites_label() != nullptr);
    QVERIFY(dialog->check_now_button() == nullptr);
    dialog->close_button()->click();

    AboutBox about(rig.host, rig.host.urls, rig.places, &rig.host.window);
    QVERIFY(about.link_button(AboutBox::Link::kDownloadPage) == nullptr);
    // The data folder link does not depend on sites, so it stays.
    QVERIFY(about.link_button(AboutBox::Link::kData) != nullptr);
  }

  // These sites are never contacted; the test only drives the dialog's controls and the addresses
  // they open.
  void DeletingTheSetupFileAndTheSiteButtons() {
    Rig rig(ParseSites("https://one.example.org/mx https://two.example.net/mx"));
    FakeUpdateSettings settings;
    settings.del_setup_value = false;
    settings.auto_check_value = 1;
    UpdateDialog* dialog = rig.Checker(1).OpenDialog(settings);
    // The radio button for auto check value 1 starts checked, and clicking another writes its
    // number back at once.
    QVERIFY(dialog->auto_check_button(1)->isChecked());
    dialog->auto_check_button(3)->click();
    QCOMPARE(settings.auto_check_value, 3);
    // An empty setup file is made so that turning deletion on can be seen to remove it at once.
    QFile left(rig.folder.filePath("MX/mxsetup"));
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.close();
    dialog->del_setup_box()->click();
    QVERIFY(settings.del_setup_value);
    QVERIFY(!left.exists());
    // The site button drops the scheme from its caption but opens the full address.
    QCOMPARE(dialog->site_button(1)->text(), QStringLiteral("two.example.net/mx"));
    dialog->site_button(1)->click();
    QCOMPARE(rig.host.urls.opened.back(), QUrl("https://two.example.net/mx"));
    dialog->close_button()->click();
  }

  // The link is taken from the whole line under the pointer, so pointing at the start of the
  // second line finds the address in its brackets.
  void ViewerLinksFollowTheLineUnderThePointer() {
    FakeHost host;
    ViewerText text{"Related Books",
                    "First line\r\nsee (https://iep.utm.edu/goldrule/) now\r\n"
                    "last line",
                    "Info about my recent books.", false};
    TextViewer viewer(host, host.urls, text, &host.window);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QRect area = viewer.screen()->availableGeometry();
    // The viewer takes seven tenths of the screen's available width in integer steps; 1920 gives
    // 1344.
    QCOMPARE(viewer.width(), area.width() * 7 / 10);
    // The spoken prompt is the description, a space, then the whole text.
    QCOMPARE(host.spoken.back(), "Info about my recent books. " + text.text);

    LinkTextField* field = viewer.field();
    // The cursor rectangle at a line's start is thin, so the point is moved 5 pixels right onto
    // the first character.
    auto line_point = [field](int line) {
      QTextCursor cursor(field->document()->findBlockByNumber(line));
      return field->cursorRect(cursor).center() + QPoint(5, 0);
    };
    field->TrackPointer(line_point(0));
    QVERIFY(!field->current_link());
    field->TrackPointer(line_point(1));
    // The brackets around the address are not part of the link.
    QCOMPARE(field->current_link().value_or(""), std::string("https://iep.utm.edu/goldrule/"));
    // Releasing over a link opens it once and clears the current link.
    QTest::mouseRelease(field->viewport(), Qt::LeftButton, {}, line_point(1));
    QCOMPARE(host.urls.opened, std::vector<QUrl>{QUrl("https://iep.utm.edu/goldrule/")});
    QVERIFY(!field->current_link());
    // A release over a line without a link opens nothing more.
    QTest::mouseRelease(field->viewport(), Qt::LeftButton, {}, line_point(2));
    QCOMPARE(host.urls.opened.size(), std::size_t(1));
  }

  // Entries 1100 and 1200 name areas; the entries after each are that area's items, split by '|'
  // into a target and a caption.
  void SupplementsOpenLocalDocumentsAndWebAddresses() {
    FakeHost host;
    platform::NetworkHttpClient http;
    platform::RecordingProgramLauncher programs;
    QTemporaryDir folder;
    OnlinePlaces places = Places(folder, ParseSites("https://one.org/mx https://two.net/mx"));
    ResourceIndex resources({{kTextResourceType, "HELP", "Help text"}});
    SupplementCatalogue catalogue({{1100, "Books"},
                                   {1101, "manual|Teacher's manual|"},
                                   {1102, "https://one.org/mx/slides.htm|Slides|"},
                                   {1200, "About"},
                                   {1201, "MoralixHelp.txt|Help|"},
                                   {1202, "https://iep.utm.edu/|Encyclopedia|"}});
    // area is passed by reference, and the dialog writes the chosen area back into it: 200 for the
    // second area below.
    int area = 100;
    SupplementsDialog dialog(host, {host.messages, host.urls, programs, http}, places, resources,
                             catalogue, area, "Slides", &host.window);
    QCOMPARE(dialog.areas()->count(), 2);
    QCOMPARE(dialog.items()->count(), 2);
    // The item named like the main window's title is selected.
    QCOMPARE(dialog.items()->currentItem()->text(), QStringLiteral("Slides"));
    dialog.site_button(1)->setChecked(true);
    dialog.OpenSelected();
    // With site button 1 checked, the slides address on the primary is rewritten onto the
    // alternate's root.
    QCOMPARE(host.urls.opened.back(), QUrl("https://two.net/mx/slides.htm"));
    dialog.site_button(0)->setChecked(true);
    dialog.items()->setCurrentRow(0);
    dialog.OpenSelected();
    // A bare name such as "manual" becomes docs/manual.pdf under the chosen site's root.
    QCOMPARE(host.urls.opened.back(), QUrl("https://one.org/mx/docs/manual.pdf"));

    dialog.areas()->setCurrentRow(1);
    QCOMPARE(area, 200);
    QCOMPARE(dialog.items()->count(), 2);
    dialog.items()->clearSelection();
    dialog.OpenSelected();
    // Opening with nothing selected only shows a message and opens no address.
    QCOMPARE(host.messages.messages.back(), std::string("Highlight the supplement that you want."));
    // One of the program's own documents is copied into Docs and opened there.
    dialog.items()->setCurrentRow(0);
    dialog.OpenSelected();
    // A file name held in the resources is written into Docs under the data folder and opened
    // there as a local file.
    QString local = folder.filePath("MX/Docs/MoralixHelp.txt");
    QCOMPARE(host.urls.opened.back(), QUrl::fromLocalFile(local));
    QVERIFY(QFile::exists(local));

    // The catalogue of the build has its four areas and nothing longer than a table entry.
    std::optional<std::string_view> table =
        BuiltinResources().Find(kStringsResourceType, kSupplementsResource);
    QVERIFY(table.has_value());
    StringTable strings = ParseStringTable(*table);
    // The built-in table must parse into exactly four areas, with every entry within
    // kMaxStringLength.
    QCOMPARE(SupplementCatalogue(strings).Areas().size(), std::size_t(4));
    for (const auto& [number, entry] : strings) QVERIFY(entry.size() <= kMaxStringLength);
  }

  // Download fetches only the bare-name items of the area as PDFs under docs/, and the title shows
  // each copy in turn and then the outcome.
  void SupplementsDownloadAnAreaWithTheTitleAsProgress() {
    TestWebServer server;
    server.Route("/mx/docs/manual.pdf", {200, QByteArray(300, 'p'), {}, false, 0});
    Rig rig(Sites(server, server));
    SupplementCatalogue catalogue({{1100, "Books"},
                                   {1101, "manual|Teacher's manual|"},
                                   {1102, "slides|Chapter slides|"},
                                   {1103, "notes.txt|Notes|"},
                                   {1104, "https://iep.utm.edu/|Encyclopedia|"}});
    int area = 100;
    SupplementsDialog dialog(rig.host, {rig.host.messages, rig.host.urls, rig.programs, rig.http},
                             rig.places, ResourceIndex(), catalogue, area, "", &rig.host.window);
    QStringList titles;
    connect(&dialog, &QWidget::windowTitleChanged, [&](const QString& title) { titles << title; });
    dialog.download_button()->click();
    QString docs = rig.folder.filePath("MX/Docs/");
    // The server has no route for slides.pdf, so that copy fails and the final title names the
    // Docs folder.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.windowTitle(), "Some PDFs did not copy to " + docs, 10000);
    QCOMPARE(titles.mid(0, 2), (QStringList{"Copying manual.pdf ...", "Copying slides.pdf ..."}));
    // notes.txt and the web address are not fetched: only the two bare names are requested.
    QCOMPARE(server.requests(), (QStringList{"/mx/docs/manual.pdf", "/mx/docs/slides.pdf"}));
    QVERIFY(QFile::exists(docs + "manual.pdf"));
    QVERIFY(!QFile::exists(docs + "slides.pdf"));  // the server's error page is not kept
  }

  // Each case builds a fresh box, because clicking a link hides the box.
  void AboutBoxButtonsOpenSitesAndFolders() {
    FakeHost host;
    QTemporaryDir folder;
    OnlinePlaces places = Places(folder, ParseSites("https://one.org/mx https://two.net/mx"));
    struct Case {
      AboutBox::Link link;
      QUrl opened;
    };
    const Case cases[] = {
        {AboutBox::Link::kHomePage, QUrl("https://one.org")},
        {AboutBox::Link::kDownloadPage, QUrl("https://one.org/mx")},
        {AboutBox::Link::kAlternateDownloadPage, QUrl("https://two.net/mx")},
        // The folder that holds the program, never the program itself.
        {AboutBox::Link::kProgram, QUrl::fromLocalFile(folder.filePath("bin"))},
        {AboutBox::Link::kData, QUrl::fromLocalFile(folder.filePath("MX"))},
    };
    for (const Case& c : cases) {
      AboutBox about(host, host.urls, places, &host.window);
      // The title carries the program's version date before any button has focus.
      QCOMPARE(about.windowTitle(), QStringLiteral("Moralix - 25 March 2019 version"));
      about.show();
      about.link_button(c.link)->setFocus();
      // Focusing a link button puts that button's hint in the title bar.
      QTRY_COMPARE(about.windowTitle(), about.link_button(c.link)->hint());
      about.link_button(c.link)->click();
      QCOMPARE(host.urls.opened.back(), c.opened);
      QVERIFY(!about.isVisible());
    }
    // The last welcome spoken is the title followed by the Escape hint.
    QCOMPARE(host.spoken.back(),
             std::string("Welcome to the about box for Moralix - 25 March 2019 version Hit the "
                         "ESCAPE key to exit from this dialog box."));
  }

  // Ticking the use box needs a known cloud folder; without one the refusal callback runs and the
  // box stays clear.
  void CloudDialogNeedsAFolder() {
    FakeHost host;
    QTemporaryDir folder;
    std::optional<std::filesystem::path> found;
    int refused = 0;
    CloudDialogSetup setup;
    setup.text = "How does cloud sync work?";
    setup.sign_up_address = "https://www.dropbox.com/";
    // found starts empty and gets the test's folder only through remember_folder, after
    // choose_button picks it.
    setup.find_folder = [&] { return found; };
    setup.remember_folder = [&](const std::filesystem::path& picked) {
      found = picked;
      return true;
    };
    setup.pick_folder = [&](QWidget*) {
      return std::filesystem::path(folder.path().toStdString());
    };
    setup.no_cloud_folder = [&](QWidget*) { ++refused; };
    CloudDialog dialog(host, host.urls, setup, &host.window);
    dialog.use_box()->click();
    QCOMPARE(refused, 1);
    QVERIFY(!dialog.use_box()->isChecked());
    // Choosing a folder stores and shows it, so the next tick is accepted.
    dialog.choose_button()->click();
    QVERIFY(dialog.folder_label()->text().contains(folder.path()));
    dialog.use_box()->click();
    QVERIFY(dialog.use_box()->isChecked());
    dialog.sign_up_button()->click();
    QCOMPARE(host.urls.opened.back(), QUrl("https://www.dropbox.com/"));
  }

  // With the other program set in places, the shared commands must show that program's update
  // title and note, about title, cloud text and help page.
  void TheScoreProcessorsDialogsHaveItsOwnTexts() {
    FakeHost host;
    platform::NetworkHttpClient http;
    platform::RecordingProgramLauncher programs;
    QTemporaryDir folder;
    OnlinePlaces places = Places(folder, ParseSites("https://one.org/mx https://two.net/mx"));
    places.program = Program::kMoratally;
    places.program_file = (folder.path() + "/bin/moratally").toStdString();
    QFile(QString::fromStdString(places.program_file.string())).open(QIODevice::WriteOnly);
    // The cloud places are the temporary folder and two paths under it, so the Dropbox folder made
    // below lies in one of them.
    places.cloud_places = {folder.path().toStdString() + "/Desktop", folder.path().toStdString(),
                           folder.path().toStdString() + "/.config/Moralix"};
    OnlineCommands commands(host, {host.messages, host.urls, programs, http}, places,
                            BuiltinResources(), [](int) { return 1; });
    FakeUpdateSettings settings;
    UpdateDialog* update = commands.OpenUpdate(settings);
    QCOMPARE(update->windowTitle(), QStringLiteral("Check for new versions of Moratally"));
    const QList<QLabel*> labels = update->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
      return label->text().contains(QStringLiteral("updated at the same time"));
    }));
    Shoot(update, "moratally-update");
    update->close_button()->click();

    QDialog* about = commands.OpenAbout();
    QCOMPARE(about->windowTitle(), QStringLiteral("Moratally - 25 March 2019 version"));
    Shoot(about, "moratally-about");
    about->reject();

    bool chosen = false;
    CloudDialog* cloud = commands.OpenCloud(false, [&](bool use) { chosen = use; });
    QVERIFY(
        cloud->text_field()->toPlainText().startsWith("How does cloud sync work in Moratally?"));
    // The folder is made only now, just before the tick, so it is there when the box is clicked.
    std::filesystem::create_directories(folder.path().toStdString() + "/Dropbox");
    cloud->use_box()->click();
    Shoot(cloud, "moratally-cloud");
    cloud->ok_button()->click();
    // OK hands the choice to the callback, and CloudFolder then gives the folder that was found.
    QVERIFY(chosen);
    QCOMPARE(commands.CloudFolder(),
             std::optional<std::filesystem::path>(folder.path().toStdString() + "/Dropbox"));

    // Help: the page is written to the documents folder and opened there.
    commands.OpenHelpPage();
    QString page = folder.filePath("MX/Docs/TallyHelp.htm");
    QCOMPARE(host.urls.opened.back(), QUrl::fromLocalFile(page));
    QFile written(page);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("Moratally: a teacher's guide"));
  }

  // The balloon breaks the text with <br> so each line fits kBalloonWidth in the tooltip font;
  // this long text needs at least three lines.
  void BalloonsAreAtMost250PixelsWide() {
    QString text = QStringLiteral(
        "Drive or folder for individual Score.mx score files; if you just give a drive letter "
        "and a colon (like \"D:\"), Moratally will search the drive for every score file");
    QString balloon = BalloonMarkup(text, QToolTip::font());
    QVERIFY(balloon.count(QStringLiteral("<br>")) >= 2);
    QFontMetrics metrics(QToolTip::font());
    QString plain = balloon;
    // Every tag except <br> is removed, so only the line breaks remain to split on.
    plain.remove(QRegularExpression(QStringLiteral("<(?!br)[^>]*>")));
    for (const QString& line : plain.split(QStringLiteral("<br>"))) {
      // Each line is read as HTML so any entities turn back into characters before the width is
      // measured.
      QTextDocument decoded;
      decoded.setHtml(line);
      QVERIFY2(metrics.horizontalAdvance(decoded.toPlainText()) <= kBalloonWidth, qPrintable(line));
    }
  }
};

}  // namespace mx::ui

// QTEST_MAIN makes the QApplication the widgets need and runs every private slot.
QTEST_MAIN(mx::ui::OnlineDialogsTest)
#include "online_dialogs_test.moc"
