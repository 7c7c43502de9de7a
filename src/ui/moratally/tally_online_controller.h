#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "common/random.h"
#include "reports/score_processor.h"
#include "ui/common/online_commands.h"
#include "ui/moratally/tally_services.h"

class QMainWindow;

// The score processor's online commands: Update (103), Help (104), About (105) and Cloud Sync
// (314), with the score processor's own texts, through the dialogs both programs share.
namespace mx::ui {

class SplashOverlay;

class TallyOnlineController : public QObject, public DialogHost, public OnlineHost {
  Q_OBJECT
 public:
  // refresh: shows the processor's screen again (the menu's check mark, the collection view).
  TallyOnlineController(QMainWindow& window, ScoreProcessor& processor, const TallyStartup& startup,
                        const TallyServices& services, std::function<void()> refresh);
  ~TallyOnlineController() override;

  static bool Handles(int command);
  void Run(int command);
  OnlineCommands& commands() { return *commands_; }

  // DialogHost: the score processor's dialogs are navy on light blue and have no speech.
  QWidget* host_window() override;
  bool startup_phase() const override { return false; }
  const ColourPair& colours() const override { return colours_; }
  bool HandleDialogAltKey(QDialog*, char) override { return false; }
  void SpeakPrompt(const std::string&) override {}
  void RememberSpoken(const std::string&) override {}
  void ShowMessage(QWidget* owner, const std::string& text) override;
  bool automatic_reading() const override { return false; }
  void DialogOpened(QDialog* dialog) override { dialog_on_show_ = dialog; }
  void DialogClosed(QDialog* dialog) override;

  // OnlineHost.
  DialogHost& dialog_host() override { return *this; }
  void ShowStatus(const std::string& text) override;
  void RestoreTitle() override { refresh_(); }
  void ShowSplash(const std::string& text) override;
  void QuitForUpdate() override;
  QDialog* dialog_on_show() override { return dialog_on_show_; }

 private:
  class SettingsAdapter;
  QMainWindow& window_;
  ScoreProcessor& processor_;
  const TallyServices& services_;
  std::function<void()> refresh_;
  ColourPair colours_{{255, 238, 221}, {221, 238, 255}};
  Random random_ = Random::FromEnvironment();
  std::unique_ptr<platform::HttpClient> own_http_;
  std::unique_ptr<SettingsAdapter> update_settings_;
  std::unique_ptr<OnlineCommands> commands_;
  SplashOverlay* splash_ = nullptr;
  QPointer<QDialog> dialog_on_show_;
};

}  // namespace mx::ui
