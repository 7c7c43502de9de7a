#pragma once

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop_home.h"
#include "online/sites.h"
#include "platform/fake_services.h"
#include "platform/mount_monitor.h"
#include "platform/network_http_client.h"
#include "ui/common/print_service.h"
#include "ui/moralix/field_printer.h"
#include "ui/moralix/main_window.h"
#include "ui/moralix/screen_view.h"

class QAction;
class QToolButton;

// A tutor's main window on a fresh data folder and a home of its own, with recording services,
// for the window tests. Its helpers read what the window shows: the title bar, the screen, the
// menus and the dialog on show.
namespace mx::testing {

// Printing for window tests: each print asks this object how the printer dialog ends; a chosen
// printer is a PDF file with the given number of copies asked for. It notes what the printer
// was set to make when the document was drawn.
class TestPrintSessions : public ui::PrintSessions {
 public:
  std::unique_ptr<ui::PrintSession> Open() override;

  ui::PrinterChoice choice = ui::PrinterChoice::kCancelled;
  QString pdf_path;
  int copies_asked = 1;
  int opened = 0;
  int printed = 0;
  int printer_copies = 0;  // the printer's own copy count when the document was drawn
  QString document_name;
};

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
  // The private home (its Desktop, .config ...).
  std::filesystem::path home() const { return home_->home(); }
  const std::filesystem::path& base_folder() const { return base_folder_; }
  // The desktop of the test's own home.
  std::filesystem::path desktop() const { return home_->desktop(); }
  std::string ReadDataFile(const std::string& name) const;

  // What the window shows.
  std::string Title() const;              // the title bar without its leading blank
  const std::string& ScreenText() const;  // the screen's text (Windows-1252, CR LF)
  QAction* Action(int command) const;     // a menu item, or nullptr
  QToolButton* ToolbarButton(int command) const;
  QDialog* DialogOnShow() const;
  bool StartupFinished() const;
  // The number of the answer line that shows text (0: "Go to next ..."), or -1.
  int ActionShowing(std::string_view text) const;
  // Whether the screen offers action 0 (the problem is answered, or a reading is shown).
  bool OffersNext() const;

  // Types on the screen, one key per character.
  void Type(std::string_view keys);
  // Drops the files on the window; false when the window did not take them.
  bool Drop(const QStringList& paths);

  // Waits for the dialog on show to be of type T.
  template <typename T>
  T* WaitForDialog(int timeout = 3000) {
    T* found = nullptr;
    bool shown = QTest::qWaitFor(
        [&] {
          found = qobject_cast<T*>(DialogOnShow());
          return found != nullptr && found->isVisible();
        },
        timeout);
    return shown && WaitActive(found) ? found : nullptr;
  }

  // Waits until the widget's window is the application's active window.
  static bool WaitActive(QWidget* widget, int timeout = 3000);
  // Clicks the dialog's push button with that caption ("OK", "Cancel"); false when it has none.
  static bool ClickButton(QWidget* dialog, const QString& caption);

  platform::RecordingMessageService messages;
  platform::RecordingUrlOpener urls;
  platform::NetworkHttpClient http{2000};
  SiteTable sites;  // the web sites of the window opened next
  platform::RecordingProgramLauncher programs;
  platform::RecordingSpeech speech;
  platform::Speech* speech_output = nullptr;  // a real voice in place of the recording one
  platform::RecordingAudioOutput audio;
  platform::AudioOutput* audio_output = &audio;       // a test may put the real output here
  std::vector<std::string> ready_settings;            // more lines for OpenReady's MX.ini
  platform::RecordingMessageService print_questions;  // the printing unit's own questions
  TestPrintSessions printing;
  ui::FieldPrinter printer{printing, print_questions};
  platform::ManualMountMonitor drives;
  bool shift_held = false;
  bool screen_reader = false;  // a screen reader runs when the window opened next starts
  QString copies_folder;       // where the running copies find each other

 private:
  QTemporaryDir folder_;
  std::filesystem::path base_folder_;
  std::unique_ptr<DesktopHome> home_;
  std::filesystem::path data_folder_;
  std::unique_ptr<ui::MainWindow> window_;
};

// A small set: two readings and three problems (answers A, B, C; B is right).
extern const char kSmallSet[];
inline constexpr std::string_view kSmallSetRight = "Answer B";

}  // namespace mx::testing
