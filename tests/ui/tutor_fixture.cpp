#include "tutor_fixture.h"

#include "common/file_io.h"
#include "content/set_source.h"

namespace mx::testing {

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

TutorFixture::TutorFixture() {
  qputenv("MORALIX_SEED", "11");
  data_folder_ = std::filesystem::path(folder_.path().toStdString()) / "MX" / "";
  std::filesystem::create_directories(data_folder_);
  copies_folder = folder_.path() + QStringLiteral("/copies");
}

TutorFixture::~TutorFixture() {
  if (window_) {
    window_->close();
    window_.reset();
  }
}

void TutorFixture::WriteSettings(const std::vector<std::string>& lines) {
  std::string text = "[MX]\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  WriteFileAtomically(data_folder_ / "MX.ini", text);
}

QString TutorFixture::WriteSet(const std::string& name, const std::string& source) {
  PackResult packed = PackSetSource(source);
  std::filesystem::path path = data_folder_ / (name + ".MC2");
  WriteFileAtomically(path, packed.bytes);
  return QString::fromStdString(path.string());
}

ui::MainWindow& TutorFixture::Open(const std::vector<std::string>& arguments, bool start) {
  ui::TutorStart tutor;
  tutor.arguments = ParseCommandLine(arguments);
  tutor.program_path = QApplication::applicationFilePath();
  tutor.data_folder = data_folder_;
  std::filesystem::path home = folder_.path().toStdString();
  tutor.cloud_places = {home / "Desktop", home, home / ".config/Moralix"};
  tutor.sites = sites;
  tutor.copies_folder = copies_folder;
  tutor.shift_held = [this] { return shift_held; };
  window_ = std::make_unique<ui::MainWindow>(
      std::move(tutor), ui::TutorServices{messages, urls, programs, speech, http});
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("the main window was not exposed");
  window_->activateWindow();
  if (start) window_->Start();
  return *window_;
}

ui::MainWindow& TutorFixture::OpenReady(const std::vector<std::string>& arguments) {
  WriteSettings({"First name=Ann", "Last name=Smith"});
  ui::MainWindow& window = Open(arguments);
  if (!QTest::qWaitFor([&] { return window.startup_finished(); }, 3000)) {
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
  return ReadWholeFile(data_folder_ / name).value_or("");
}

}  // namespace mx::testing
