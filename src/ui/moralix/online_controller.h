#pragma once

#include <QFont>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/settings.h"
#include "shell/tutor_settings.h"
#include "ui/common/online_commands.h"

// The tutor's online commands: Update (705), Cloud Sync (314), Help (901), Supplementary
// materials (703), News (704), Install Deductix (707), Related books (708), About (902) and the
// Mac page (702); the cloud sync of the settings and score files; the update check at start-up.
namespace mx::ui {

// What the controller needs of the tutor's window.
struct TutorWindowHooks {
  DialogHost* dialogs = nullptr;
  std::function<void(const std::string&)> show_status;  // " " + text in the title bar
  std::function<void()> restore_title;
  std::function<void(const std::string&)> show_splash;  // drawn large; empty removes it
  std::function<void()> quit;                           // close the window and end
  std::function<QDialog*()> dialog_on_show;
  std::function<std::string()> title_text;
  std::function<QFont()> main_font;
  std::function<void()> syncing_changed;  // the menu's check mark
  std::function<void()> focus_screen;
};

class OnlineController : public QObject, public OnlineHost {
  Q_OBJECT
 public:
  OnlineController(TutorWindowHooks hooks, OnlineServices services, OnlinePlaces places,
                   Settings& settings, TutorSettings& options, bool mac_wrapper,
                   std::function<int(int)> rand_int, QObject* parent = nullptr);
  ~OnlineController() override;

  // Whether the command is one of this controller's, and whether it can run in this build.
  static bool Handles(int command);
  bool Available(int command) const;
  // Whether its menu item is shown at all (site commands are hidden without sites).
  bool Shown(int command) const;
  void Run(int command);

  // Start-up: without a cloud folder syncing goes off silently; then Sync now.
  void StartupSync();
  // Sync now: the settings and score files with the cloud data folder, when syncing is on.
  void SyncNow();
  // The automatic update check, the last step of start-up.
  void AutomaticCheck();
  // Shutdown: ends what is still being fetched and syncs once more.
  void Shutdown();

  std::optional<std::filesystem::path> CloudFolder() const { return commands_.CloudFolder(); }
  OnlineCommands& commands() { return commands_; }

  // OnlineHost.
  DialogHost& dialog_host() override { return *hooks_.dialogs; }
  void ShowStatus(const std::string& text) override { hooks_.show_status(text); }
  void RestoreTitle() override { hooks_.restore_title(); }
  void ShowSplash(const std::string& text) override { hooks_.show_splash(text); }
  void QuitForUpdate() override { hooks_.quit(); }
  QDialog* dialog_on_show() override { return hooks_.dialog_on_show(); }

 private:
  void TurnSyncOff();
  void OpenCloudDialog();

  class SettingsAdapter;
  TutorWindowHooks hooks_;
  OnlineServices services_;
  Settings& settings_;
  TutorSettings& options_;
  bool mac_wrapper_;
  std::unique_ptr<SettingsAdapter> update_settings_;
  OnlineCommands commands_;
  int supplement_area_ = 100;
};

}  // namespace mx::ui
