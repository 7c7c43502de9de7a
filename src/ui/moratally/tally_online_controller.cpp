/*
 * Connects the score processor to the online commands, using the dialogs both programs share. The
 * constructor builds an OnlineCommands from the startup's places and the given services, and Run
 * sends Update, Help, About and Cloud Sync to it. The class acts as both the dialog host and the
 * online host. Through it the shared code writes its status into the window title, shows a splash
 * over the central widget, tracks the dialog being shown and closes the window for an update. The
 * update choices are read and written through SettingsAdapter in the processor's settings file.
 */
#include "ui/moratally/tally_online_controller.h"

#include <QMainWindow>

#include "collector/moratally_settings.h"
#include "common/profile_file.h"
#include "common/text.h"
#include "content/builtin_resources.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "reports/moratally_commands.h"
#include "shell/tutor_settings.h"
#include "ui/common/splash_overlay.h"

namespace mx::ui {

// The update keys in Moratally.ini ("DelSetup" is the score processor's own key; the others
// keep the update dialog's choices).
class TallyOnlineController::SettingsAdapter : public UpdateSettings {
 public:
  explicit SettingsAdapter(const std::filesystem::path& file) : file_(file) {}
  // A missing or unparsable value reads as 2 before CorrectAutoCheck is applied.
  int auto_check() const override { return CorrectAutoCheck(ReadInt(key::kAutoCheck, 2)); }
  void SetAutoCheck(int value) override { Write("Autocheck", std::to_string(value)); }
  bool del_setup() const override {
    // Only the text "1" reads as true, and a missing key counts as "1".
    return file_.ReadString(kMoratallySection, moratally_keys::kDelSetup, "1") == "1";
  }
  void SetDelSetup(bool value) override { Write(moratally_keys::kDelSetup, value ? "1" : "0"); }
  int check_count() const override { return CorrectCheckCount(ReadInt(key::kCheckCount, 2)); }
  void SetCheckCount(int value) override { Write("Checkcount", std::to_string(value)); }

 private:
  int ReadInt(std::string_view key, int fallback) const {
    std::string text = file_.ReadString(kMoratallySection, key, std::to_string(fallback));
    // An empty result from ParseInt, e.g. for "abc", gives the fallback instead.
    std::optional<int> value = ParseInt(text);
    return value.value_or(fallback);
  }
  void Write(std::string_view key, const std::string& value) {
    file_.WriteString(kMoratallySection, key, value);
  }
  ProfileFile file_;
};

TallyOnlineController::TallyOnlineController(QMainWindow& window, ScoreProcessor& processor,
                                             const TallyStartup& startup,
                                             const TallyServices& services,
                                             std::function<void()> refresh)
    : QObject(&window),
      window_(window),
      processor_(processor),
      services_(services),
      refresh_(std::move(refresh)),
      update_settings_(std::make_unique<SettingsAdapter>(processor.settings_file())) {
  platform::HttpClient* http = services.http;
  // When no client is given, the controller owns one. own_http_ is declared before commands_, so
  // it is destroyed after commands_ is.
  if (http == nullptr) {
    own_http_ = std::make_unique<platform::LoadableHttpClient>();
    http = own_http_.get();
  }
  OnlinePlaces places;
  places.program = Program::kMoratally;
  places.program_file = platform::ToPath(startup.program_path);
  places.data_folder = processor.folders().data_folder;
  places.sites = startup.sites;
  places.cloud_places = startup.cloud_places;
  // A first argument of "macwineskin", in any case, passes the second argument on as the wrapper
  // argument; both arguments must be present.
  if (startup.arguments.size() > 1 && EqualsIgnoreCase(startup.arguments[0], "macwineskin")) {
    places.mac_wrapper_argument = startup.arguments[1];
  }
  commands_ = std::make_unique<OnlineCommands>(
      *this, OnlineServices{services.messages, services.urls, services.programs, *http},
      std::move(places), BuiltinResources(),
      [this](int n) {
        // random_ is reseeded before every draw the online commands ask for.
        random_.Reseed();
        return random_.RandInt(n);
      },
      this);
  // The splash covers the central widget, or the whole window when no central widget is set yet.
  splash_ = new SplashOverlay(window.centralWidget() != nullptr ? window.centralWidget() : &window);
}

TallyOnlineController::~TallyOnlineController() {
  // Any update check still running is cancelled before commands_ and the HTTP client are
  // destroyed.
  commands_->updates().Cancel();
}

bool TallyOnlineController::Handles(int command) {
  using namespace tally_command;
  return command == kUpdate || command == kHelp || command == kAbout || command == kCloudSync;
}

void TallyOnlineController::Run(int command) {
  using namespace tally_command;
  switch (command) {
    case kUpdate:
      commands_->OpenUpdate(*update_settings_);
      break;
    case kHelp:
      commands_->OpenHelpPage();
      break;
    case kAbout:
      commands_->OpenAbout();
      break;
    case kCloudSync:
      // The dialog reports whether syncing is wanted. The cloud folder is looked up again before
      // syncing is set, and refresh_ then redraws the check mark and the view.
      commands_->OpenCloud(processor_.cloud_sync().syncing, [this](bool use) {
        // The folder may have been picked in the dialog just now.
        processor_.SetCloudFolder(FindCloudDataFolder(commands_->places().cloud_places));
        processor_.SetSyncing(use);
        refresh_();
      });
      break;
    default:
      break;
  }
}

QWidget* TallyOnlineController::host_window() {
  return &window_;
}

void TallyOnlineController::ShowMessage(QWidget* owner, const std::string& text) {
  services_.messages.ShowMessage(owner, text);
}

void TallyOnlineController::DialogClosed(QDialog* dialog) {
  // Only the dialog last recorded is cleared, so closing an older dialog leaves a newer one in
  // place; the QPointer also goes null if the dialog is deleted.
  if (dialog_on_show_ == dialog) dialog_on_show_ = nullptr;
}

void TallyOnlineController::ShowStatus(const std::string& text) {
  // A status replaces the window title, led by a space; RestoreTitle calls refresh_ to show the
  // processor's title again.
  window_.setWindowTitle(QStringLiteral(" ") + platform::ToQString(text));
}

void TallyOnlineController::ShowSplash(const std::string& text) {
  splash_->ShowText(text);
}

void TallyOnlineController::QuitForUpdate() {
  window_.close();
}

}  // namespace mx::ui
