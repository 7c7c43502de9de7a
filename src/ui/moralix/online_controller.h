#pragma once

#include <memory>

#include "ui/common/online_commands.h"
#include "ui/moralix/feature_controller.h"

// The tutor's online commands: Update (705, and the automatic check at start-up), Cloud Sync
// (314), Help (901), Supplementary materials (703), News (704), Install Deductix (707), Related
// books (708), About (902) and the Mac page (702), through the dialogs both programs share.
namespace mx::ui {

class SplashOverlay;

class OnlineController : public FeatureController, public OnlineHost {
  Q_OBJECT
 public:
  explicit OnlineController(TutorContext& context);
  ~OnlineController() override;

  void Register(CommandRegistry& commands) override;
  OnlineCommands& commands() { return *commands_; }

  // OnlineHost.
  DialogHost& dialog_host() override;
  void ShowStatus(const std::string& text) override;
  void RestoreTitle() override;
  void ShowSplash(const std::string& text) override;
  void QuitForUpdate() override;
  QDialog* dialog_on_show() override;

 private:
  class SettingsAdapter;
  void OpenViewer(Viewer viewer);
  void OpenCloud();

  std::unique_ptr<SettingsAdapter> update_settings_;
  std::unique_ptr<OnlineCommands> commands_;
  SplashOverlay* splash_ = nullptr;
  int supplement_area_ = 100;
};

}  // namespace mx::ui
