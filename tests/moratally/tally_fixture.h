/*
 * Builds a throwaway home that holds the score processor's settings file and score folders, then
 * opens the tally window on fake services, so tests can drive it without real dialogs, drives or
 * printers. TallyFixture owns the home and every fake, and `services` is initialized from the
 * fakes declared above it, which C++ initializes first in declaration order. Tests write settings
 * before Open and queue dialog answers before the window asks for them. They then read results
 * back through ReadData and the recording services.
 */
#pragma once

#include <QApplication>
#include <QTest>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/random.h"
#include "desktop_home.h"
#include "platform/fake_services.h"
#include "platform/mount_monitor.h"
#include "platform/paths.h"
#include "scores/score_record.h"
#include "ui/moratally/tally_window.h"

// The score processor's window in its own desktop home, with services that answer at once: a
// recording message service, drives plugged in by hand, scripted file pickers, and printing
// into a PDF file.
namespace mx::testing {

// One record to write into a score file, passed field by field to MakeScoreLine.
struct Score {
  std::string last;
  std::string first;
  std::string title;
  int score;
};

// Genuine score records, each followed by CR LF.
inline std::string ScoreFileText(const std::vector<Score>& scores) {
  // Each call starts a fresh Random::Fixed(3), so every call with the same scores draws the same
  // sequence and the texts can be compared.
  Random random = Random::Fixed(3);
  std::string text;
  for (const Score& s : scores)
    text += MakeScoreLine(s.last, s.first, s.title, s.score, random) + "\r\n";
  return text;
}

// Each dialog answers with the next queued path and removes it, and an empty queue gives an empty
// QString.
class ScriptedFileDialogs : public ui::FileDialogs {
 public:
  QString OpenCollection(QWidget*, const QString&) override { return Take(collections); }
  QString BrowseFolder(QWidget*, const QString&) override { return Take(folders); }
  QString SaveFile(QWidget*, const QString&, const QString&, const QString&) override {
    return Take(saves);
  }
  std::deque<QString> collections;
  std::deque<QString> folders;
  std::deque<QString> saves;

 private:
  static QString Take(std::deque<QString>& queue) {
    if (queue.empty()) return {};
    QString next = queue.front();
    queue.pop_front();
    return next;
  }
};

class TallyFixture {
 public:
  // The data folder must exist before WriteSettings writes into it, and every fixture starts with
  // a settings file holding only the section and version lines.
  TallyFixture() {
    std::filesystem::create_directories(data_folder());
    WriteSettings({});
  }
  // Closing in the destructor makes the window go while the fakes it was built on still exist.
  ~TallyFixture() { Close(); }

  std::filesystem::path data_folder() const { return home.data_folder(); }
  QString pdf_path() const { return platform::PathToQString(home.home() / "report.pdf"); }

  // Moratally.ini with these lines (besides the version of a program that ran before).
  void WriteSettings(const std::vector<std::string>& lines) {
    // The section and version lines always come first, and each given line follows with CR LF; for
    // example {"Bigsize=1"} gives three lines.
    std::string text = "[Moratally]\r\nVersion=20190325\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    // In this void helper a failed QVERIFY records the failure and returns from WriteSettings
    // only.
    QVERIFY(WriteFileAtomically(data_folder() / "Moratally.ini", text));
  }

  // A folder (below the home) holding a score file of these records.
  std::filesystem::path ScoreFolder(const std::string& name, const std::vector<Score>& scores) {
    std::filesystem::path folder = home.home() / name;
    std::filesystem::create_directories(folder);
    // qFatal is used because this function returns a path, which the bare return inside QVERIFY
    // cannot give.
    if (!WriteFileAtomically(folder / "Score.mx", ScoreFileText(scores))) {
      qFatal("cannot write a score file");
    }
    return folder;
  }

  // Any open window is closed first, so each call builds a fresh window that reads the current
  // settings; the reference stays valid until the next Open or Close.
  ui::TallyWindow& Open(const std::vector<std::string>& arguments = {}) {
    Close();
    ui::TallyStartup startup;
    startup.program_path = QApplication::applicationFilePath();
    startup.arguments = arguments;
    startup.folders = {data_folder(), home.desktop() / "Dropbox" / "MX"};
    startup.cloud_places = {home.desktop(), home.home(), home.home() / ".config" / "Moralix"};
    startup.default_student_disk = (home.home() / "media").string();
    window_ = std::make_unique<ui::TallyWindow>(std::move(startup), services);
    window_->show();
    // Only a warning: tests that need the window active wait for it again themselves.
    if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("the window was not exposed");
    window_->activateWindow();
    return *window_;
  }
  void Close() {
    if (!window_) return;
    window_->close();
    window_.reset();
  }
  // Call only between Open and Close.
  ui::TallyWindow& window() { return *window_; }
  std::string ReadData(const std::string& name) const {
    // A missing or unreadable file reads as the text "<missing>", so Contains checks fail instead
    // of throwing.
    return ReadWholeFile(data_folder() / name, kMaxScoreFileBytes).value_or("<missing>");
  }

  DesktopHome home;
  platform::RecordingMessageService messages;
  platform::RecordingUrlOpener urls;
  platform::RecordingProgramLauncher programs;
  platform::ManualMountMonitor drives;
  ScriptedFileDialogs files;
  ui::PdfFileChooser printer{platform::PathToQString(home.home() / "report.pdf")};
  // Counts calls of the callback passed last to TallyServices.
  int released = 0;
  ui::TallyServices services{
      messages, urls, programs, drives, files, printer, [this] { ++released; }};

 private:
  std::unique_ptr<ui::TallyWindow> window_;
};

}  // namespace mx::testing
