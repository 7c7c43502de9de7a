#pragma once

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "online/sites.h"
#include "platform/fake_services.h"
#include "platform/network_http_client.h"
#include "ui/moralix/main_window.h"

// A tutor's main window on a fresh data folder, with recording services, for the window tests.
namespace mx::testing {

class TutorFixture {
 public:
  TutorFixture();
  ~TutorFixture();

  // Writes MX.ini into the data folder (lines joined with CR LF under "[MX]").
  void WriteSettings(const std::vector<std::string>& lines);
  // Packs a set source into NAME.MC2 in the data folder; returns its path.
  QString WriteSet(const std::string& name, const std::string& source);

  // Creates and shows the main window with these arguments; Start() runs when start is true.
  ui::MainWindow& Open(const std::vector<std::string>& arguments, bool start = true);
  // Opens with a stored name and "start", so no dialog interrupts, and waits for the start-up.
  ui::MainWindow& OpenReady(const std::vector<std::string>& arguments = {"start"});

  ui::MainWindow& window() { return *window_; }
  const std::filesystem::path& data_folder() const { return data_folder_; }
  // The temporary home folder (its Desktop, .config ...) that holds the data folder.
  std::filesystem::path home() const { return folder_.path().toStdString(); }
  std::string ReadDataFile(const std::string& name) const;

  // Waits for the dialog on show to be of type T.
  template <typename T>
  T* WaitForDialog(int timeout = 3000) {
    T* found = nullptr;
    bool shown = QTest::qWaitFor(
        [&] {
          found = qobject_cast<T*>(window_->dialog_on_show());
          return found != nullptr && found->isVisible();
        },
        timeout);
    return shown && WaitActive(found) ? found : nullptr;
  }

  // Waits until the widget's window is the application's active window.
  static bool WaitActive(QWidget* widget, int timeout = 3000);

  platform::RecordingMessageService messages;
  platform::RecordingUrlOpener urls;
  platform::NetworkHttpClient http{2000};
  SiteTable sites;  // the web sites of the window opened next
  platform::RecordingProgramLauncher programs;
  platform::RecordingSpeech speech;
  bool shift_held = false;
  QString copies_folder;  // where the running copies find each other

 private:
  QTemporaryDir folder_;
  std::filesystem::path data_folder_;
  std::unique_ptr<ui::MainWindow> window_;
};

// A small set: two readings and three problems (answers A, B, C; B is right).
extern const char kSmallSet[];

}  // namespace mx::testing
