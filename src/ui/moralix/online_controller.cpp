#include "ui/moralix/online_controller.h"

#include "content/builtin_resources.h"
#include "online/cloud_sync_now.h"
#include "scores/score_recorder.h"
#include "shell/commands.h"

namespace mx::ui {

// The update keys of MX.ini, written the moment they change.
class OnlineController::SettingsAdapter : public UpdateSettings {
 public:
  SettingsAdapter(Settings& settings, TutorSettings& options)
      : settings_(settings), options_(options) {}
  int auto_check() const override { return options_.auto_check; }
  void SetAutoCheck(int value) override {
    options_.auto_check = value;
    settings_.WriteSetting("Autocheck", value);
  }
  bool del_setup() const override { return options_.del_setup; }
  void SetDelSetup(bool value) override {
    options_.del_setup = value;
    settings_.WriteSetting(key::kDelSetup, value ? "1" : "0");
  }
  int check_count() const override { return options_.check_count; }
  void SetCheckCount(int value) override {
    options_.check_count = value;
    settings_.WriteSetting("Checkcount", value);
  }

 private:
  Settings& settings_;
  TutorSettings& options_;
};

OnlineController::OnlineController(TutorWindowHooks hooks, OnlineServices services,
                                   OnlinePlaces places, Settings& settings, TutorSettings& options,
                                   bool mac_wrapper, std::function<int(int)> rand_int,
                                   QObject* parent)
    : QObject(parent),
      hooks_(std::move(hooks)),
      services_(services),
      settings_(settings),
      options_(options),
      mac_wrapper_(mac_wrapper),
      update_settings_(std::make_unique<SettingsAdapter>(settings, options)),
      commands_(*this, services, std::move(places), BuiltinResources(), std::move(rand_int), this) {
}

OnlineController::~OnlineController() {
  commands_.updates().Cancel();
}

bool OnlineController::Handles(int command) {
  switch (command) {
    case command::kCloudSync:
    case command::kUpdate:
    case command::kHelp:
    case command::kSupplements:
    case command::kNews:
    case command::kBooks:
    case command::kInstallDeductix:
    case command::kMacInfo:
    case command::kAbout:
      return true;
    default:
      return false;
  }
}

bool OnlineController::Shown(int command) const {
  if (command == command::kInstallDeductix) return commands_.has_sites();
  if (command == command::kMacInfo) return mac_wrapper_;
  return Handles(command);
}

bool OnlineController::Available(int command) const {
  if (command == command::kMacInfo) return mac_wrapper_ && commands_.has_sites();
  return Shown(command);
}

void OnlineController::Run(int command) {
  if (!Available(command)) return;
  switch (command) {
    case command::kCloudSync:
      OpenCloudDialog();
      break;
    case command::kUpdate:
      commands_.OpenUpdate(*update_settings_);
      break;
    case command::kHelp:
    case command::kNews:
    case command::kBooks: {
      Viewer viewer = command == command::kHelp   ? Viewer::kHelp
                      : command == command::kNews ? Viewer::kNews
                                                  : Viewer::kBooks;
      QDialog* dialog = commands_.OpenViewer(viewer, hooks_.main_font());
      connect(dialog, &QDialog::finished, this, [this] { hooks_.focus_screen(); });
      break;
    }
    case command::kSupplements:
      commands_.OpenSupplements(supplement_area_, hooks_.title_text());
      break;
    case command::kInstallDeductix:
      commands_.OpenSitePage(1, "/dx");
      break;
    case command::kMacInfo:
      commands_.OpenSitePage(0, "/mx/mac.htm");
      break;
    case command::kAbout:
      commands_.OpenAbout();
      break;
    default:
      break;
  }
}

void OnlineController::OpenCloudDialog() {
  auto turn_off = [this] {
    options_.syncing = false;
    hooks_.syncing_changed();
  };
  auto on_ok = [this](bool use) {
    options_.syncing = use;
    hooks_.syncing_changed();
    if (use) {
      settings_.WriteSetting(key::kSyncing, "1");
      SyncNow();
    }
  };
  CloudDialog* dialog = commands_.OpenCloud(options_.syncing, on_ok, turn_off);
  // However the dialog closed, the setting records the state it left.
  connect(dialog, &QDialog::finished, this,
          [this] { settings_.WriteSetting(key::kSyncing, options_.syncing ? "1" : "0"); });
}

void OnlineController::StartupSync() {
  if (!CloudFolder()) options_.syncing = false;
  SyncNow();
}

void OnlineController::SyncNow() {
  if (!options_.syncing) return;
  std::optional<std::filesystem::path> cloud = CloudFolder();
  if (!cloud) {
    TurnSyncOff();
    return;
  }
  TutorSyncResult result = SyncTutorFiles(
      settings_.path(), commands_.places().data_folder / std::string(kScoreFileName), *cloud);
  if (result.local_unreadable) {
    // The score file could not be read: nothing is merged until it can be.
    options_.syncing = false;
    hooks_.syncing_changed();
    return;
  }
  if (result.failed) {
    services_.messages.ShowMessage(
        hooks_.dialogs->host_window(),
        "Cloud sync could not copy every file to or from " + CloudDataFolder(*cloud).string() +
            ". Your scores on this computer are safe; cloud sync tries again next time.");
  }
}

void OnlineController::TurnSyncOff() {
  services_.messages.ShowMessage(hooks_.dialogs->host_window(), kNoCloudFolderMessage);
  options_.syncing = false;
  hooks_.syncing_changed();
}

void OnlineController::AutomaticCheck() {
  commands_.updates().RunAutomaticCheck(*update_settings_);
}

void OnlineController::Shutdown() {
  commands_.updates().Cancel();
  SyncNow();
}

}  // namespace mx::ui
