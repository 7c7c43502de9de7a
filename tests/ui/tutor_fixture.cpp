/*
 * Builds a tutor main window for UI tests inside a private temporary folder. The constructor makes
 * the data folder, and WriteSettings and WriteSet put MX.ini and packed sets into it. Open and
 * OpenReady then build the window from that folder, the fixture's public recording services and
 * its flags. Every reading helper goes through window_, so each one needs an Open first. Printing
 * goes through TestPrintSessions, whose sessions write PDFs and record their counts in the object
 * the test checks.
 */
#include "tutor_fixture.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>

#include "common/file_io.h"
#include "common/text.h"
#include "content/set_source.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "tutoring/answer_selection.h"
#include "ui/common/print_back_end.h"
#include "ui/moralix/menu_bar.h"
#include "ui/moralix/screen_view.h"
#include "ui/moralix/tutor_dialog_host.h"

namespace mx::testing {

// In every problem the line of answer B starts with a comma, while A and C start with a period,
// which is how kSmallSetRight names B; two lines carry web addresses, one in the first reading and
// one in answer C of problem two.
const char kSmallSet[] =
    "%%reading\n"
    "Small Window Set\n"
    "The first reading mentions http://example.org/page). Read on.\n"
    "%%reading\n"
    "Second Reading\n"
    "More to read.\n"
    "%%problem\n"
    "Question one?\n"
    ". Answer A\n"
    "Feedback A.\n"
    ", Answer B\n"
    "Feedback B.\n"
    ". Answer C\n"
    "Feedback C.\n"
    "%%problem\n"
    "Question two?\n"
    ". Answer A\n"
    "fa\n"
    ", Answer B\n"
    "fb\n"
    ". Answer C see http://example.org/two\n"
    "fc\n"
    "%%problem\n"
    "Question three?\n"
    ". Answer A\n"
    "fa\n"
    ", Answer B\n"
    "fb\n"
    ". Answer C\n"
    "fc\n";

namespace {

// A printer dialog that ends as the test asks; a chosen printer writes a PDF file.
class TestChooser : public ui::PrinterChooser {
 public:
  explicit TestChooser(TestPrintSessions& sessions) : sessions_(sessions) {}
  // Any outcome other than kChosen is handed back at once with the printer untouched; a chosen
  // printer is first set up by the PDF chooser on pdf_path, and the copy count is set afterwards,
  // so copies_asked is what the printer holds on return.
  ui::PrinterChoice Choose(QPrinter& printer, QWidget* owner) override {
    if (sessions_.choice != ui::PrinterChoice::kChosen) return sessions_.choice;
    ui::PdfFileChooser pdf(sessions_.pdf_path);
    ui::PrinterChoice chosen = pdf.Choose(printer, owner);
    printer.setCopyCount(sessions_.copies_asked);
    return chosen;
  }

 private:
  TestPrintSessions& sessions_;
};

class TestSession : public ui::QtPrintSession {
 public:
  explicit TestSession(TestPrintSessions& sessions)
      : QtPrintSession(std::make_unique<TestChooser>(sessions)), sessions_(sessions) {}
  // The counts and the name are recorded before the base class prints, so printed rises even when
  // that print returns false.
  bool Print(const PrintDocument& document, const QString& name) override {
    ++sessions_.printed;
    sessions_.printer_copies = printer().copyCount();
    sessions_.document_name = name;
    return QtPrintSession::Print(document, name);
  }

 private:
  TestPrintSessions& sessions_;
};

}  // namespace

// Each session keeps a reference to this object, so it must outlive every session it opens; opened
// counts sessions whether or not they print.
std::unique_ptr<ui::PrintSession> TestPrintSessions::Open() {
  ++opened;
  return std::make_unique<TestSession>(*this);
}

TutorFixture::TutorFixture() {
  // Put into the environment before any window exists, so every window this fixture opens runs
  // under the same value.
  qputenv("MORALIX_SEED", "11");
  base_folder_ = platform::ToPath(folder_.path());
  home_ = std::make_unique<DesktopHome>();
  data_folder_ = base_folder_ / "MX" / "";
  std::filesystem::create_directories(data_folder_);
  copies_folder = folder_.path() + QStringLiteral("/copies");
}

// Closing before the reset lets the window handle its close while the services and temporary
// folder it was given still exist; with no Open, window_ is null and nothing runs.
TutorFixture::~TutorFixture() {
  if (window_) {
    window_->close();
    window_.reset();
  }
}

void TutorFixture::WriteSettings(const std::vector<std::string>& lines) {
  std::string text = "[MX]\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  // On failure QVERIFY returns only from this helper, so the calling test goes on.
  QVERIFY(WriteFileAtomically(data_folder_ / "MX.ini", text));
}

QString TutorFixture::WriteSet(const std::string& name, const std::string& source) {
  PackResult packed = PackSetSource(source);
  std::filesystem::path path = data_folder_ / (name + ".MC2");
  // QVERIFY cannot be used in a function that returns a value, so a failed write ends the run
  // through qFatal.
  if (!WriteFileAtomically(path, packed.bytes)) qFatal("cannot write %s", path.c_str());
  return platform::PathToQString(path);
}

ui::MainWindow& TutorFixture::Open(const std::vector<std::string>& arguments, bool start) {
  ui::TutorStart tutor;
  tutor.session.arguments = ParseCommandLine(arguments);
  tutor.session.program_path = platform::ToPath(QApplication::applicationFilePath());
  tutor.session.data_folder = data_folder_;
  tutor.session.cloud_places = {home_->desktop(), home_->home(), home_->config_home() / "Moralix"};
  tutor.session.sites = sites;
  tutor.copies_folder = copies_folder;
  // Both flags are read through this each time the window asks, so a test may change them after
  // Open and the window sees the new value.
  tutor.shift_held = [this] { return shift_held; };
  tutor.screen_reader_running = [this] { return screen_reader; };
  // Without speech_output the recording speech is passed; audio_output is dereferenced, so it must
  // not be null.
  window_ = std::make_unique<ui::MainWindow>(
      std::move(tutor),
      ui::TutorServices{messages, urls, programs,
                        speech_output != nullptr ? *speech_output : speech, http, *audio_output, printer, drives});
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("the main window was not exposed");
  window_->activateWindow();
  if (start) window_->Start();
  return *window_;
}

ui::MainWindow& TutorFixture::OpenReady(const std::vector<std::string>& arguments) {
  std::vector<std::string> settings = {"First name=Ann", "Last name=Smith"};
  // The test's ready_settings follow the stored name, so they come after those two lines in
  // MX.ini.
  settings.insert(settings.end(), ready_settings.begin(), ready_settings.end());
  WriteSettings(settings);
  ui::MainWindow& window = Open(arguments);
  // A timeout here, like a failed activation below, only warns; the window is still returned.
  if (!QTest::qWaitFor([&] { return StartupFinished(); }, 3000)) {
    qWarning("the start-up did not finish");
  }
  if (!WaitActive(&window)) qWarning("the main window is not active");
  return window;
}

bool TutorFixture::WaitActive(QWidget* widget, int timeout) {
  widget->activateWindow();
  return QTest::qWaitFor([widget] { return QApplication::activeWindow() == widget->window(); },
                         timeout);
}

std::string TutorFixture::ReadDataFile(const std::string& name) const {
  return ReadWholeFile(data_folder_ / name, kMaxScoreFileBytes).value_or("");
}

std::string TutorFixture::Title() const {
  QString title = window_->windowTitle();
  // Only one leading blank is dropped, so " Title" gives "Title"; characters with no Windows-1252
  // form become '?'.
  return platform::ToCp1252Lossy(title.startsWith(u' ') ? title.mid(1) : title, '?');
}

const std::string& TutorFixture::ScreenText() const {
  return window_->screen_view()->screen().text;
}

QAction* TutorFixture::Action(int command) const {
  return window_->menus().action(command);
}

QToolButton* TutorFixture::ToolbarButton(int command) const {
  return window_->menus().toolbar_button(command);
}

QDialog* TutorFixture::DialogOnShow() const {
  return window_->dialogs().dialog_on_show();
}

bool TutorFixture::StartupFinished() const {
  return window_->session().startup_finished();
}

int TutorFixture::ActionShowing(std::string_view text) const {
  const Screen& screen = window_->screen_view()->screen();
  // Slots are scanned from 0, so the first slot whose line contains the text wins; slots marked
  // kNoAction have no line and are skipped.
  for (int k = 0; k < static_cast<int>(screen.action_offsets.size()); ++k) {
    if (screen.action_offsets[k] == kNoAction) continue;
    if (Contains(LineAt(screen.text, screen.action_offsets[k]), text)) return k;
  }
  return -1;
}

bool TutorFixture::OffersNext() const {
  // Slot 0 is read directly, so the screen must have at least one action slot.
  return window_->screen_view()->screen().action_offsets[0] != kNoAction;
}

void TutorFixture::Type(std::string_view keys) {
  for (char key : keys) QTest::keyClick(window_->screen_view(), key);
}

bool TutorFixture::Drop(const QStringList& paths) {
  QList<QUrl> files;
  for (const QString& path : paths) files << QUrl::fromLocalFile(path);
  QMimeData mime;
  mime.setUrls(files);
  QPoint middle = window_->rect().center();
  // The drop follows only an accepted drag-enter, as a real drag would; sendEvent delivers at
  // once, so the stack mime object outlives both events.
  QDragEnterEvent enter(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_.get(), &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_.get(), &drop);
  return true;
}

bool TutorFixture::ClickButton(QWidget* dialog, const QString& caption) {
  // findChildren searches all descendants; the first button whose text equals the caption exactly
  // is clicked, so a caption with an '&' mnemonic must be given with it.
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == caption) {
      button->click();
      return true;
    }
  }
  return false;
}

}  // namespace mx::testing
