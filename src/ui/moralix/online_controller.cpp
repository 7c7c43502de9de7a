#include "ui/moralix/online_controller.h"

#include <QAction>
#include <QTimer>

#include "content/builtin_resources.h"
#include "ui/common/splash_overlay.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/menu_bar.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/tutor_dialog_host.h"
#include "ui/moralix/tutor_player.h"

namespace mx::ui {

// The update keys of MX.ini, written the moment they change.
class OnlineController::SettingsAdapter : public UpdateSettings {
 public:
  explicit SettingsAdapter(TutorSession& session) : session_(session) {}
  int auto_check() const override { return session_.options().auto_check; }
  void SetAutoCheck(int value) override {
    session_.options().auto_check = value;
    session_.settings().WriteSetting("Autocheck", value);
  }
  bool del_setup() const override { return session_.options().del_setup; }
  void SetDelSetup(bool value) override {
    session_.options().del_setup = value;
    session_.settings().WriteSetting(key::kDelSetup, value ? "1" : "0");
  }
  int check_count() const override { return session_.options().check_count; }
  void SetCheckCount(int value) override {
    session_.options().check_count = value;
    session_.settings().WriteSetting("Checkcount", value);
  }

 private:
  TutorSession& session_;
};

OnlineController::OnlineController(TutorContext& context)
    : FeatureController(context),
      update_settings_(std::make_unique<SettingsAdapter>(context.session)) {
  const TutorSession& session = context.session;
  OnlinePlaces places;
  places.program = Program::kMoralix;
  places.program_file = session.start().program_path;
  places.data_folder = session.data_folder();
  places.sites = session.start().sites;
  places.cloud_places = session.start().cloud_places;
  if (session.start().arguments.mac_wrapper) {
    // The about box names the wrapper's version, the second argument.
    std::string parameters = session.start().arguments.parameters;
    std::size_t first = parameters.find(' ');
    if (first != std::string::npos) {
      std::size_t second = parameters.find(' ', first + 1);
      places.mac_wrapper_argument = parameters.substr(first + 1, second - first - 1);
    }
  }
  TutorServices& services = context.services;
  commands_ = std::make_unique<OnlineCommands>(
      *this, OnlineServices{services.messages, services.urls, services.programs, services.http},
      std::move(places), BuiltinResources(),
      [&context](int n) {
        context.session.random().Reseed();
        return context.session.random().RandInt(n);
      },
      this);
  QWidget* area = context.window.centralWidget();
  splash_ = new SplashOverlay(area != nullptr ? area : &context.window);
}

OnlineController::~OnlineController() {
  commands_->updates().Cancel();
}

void OnlineController::Register(CommandRegistry& commands) {
  auto sites = [this] { return commands_->has_sites(); };
  commands.Handle(command::kUpdate, [this] { commands_->OpenUpdate(*update_settings_); });
  commands.Handle(command::kCloudSync, [this] { OpenCloud(); });
  commands.Handle(command::kHelp, [this] { OpenViewer(Viewer::kHelp); });
  commands.Handle(command::kNews, [this] { OpenViewer(Viewer::kNews); });
  commands.Handle(command::kBooks, [this] { OpenViewer(Viewer::kBooks); });
  commands.Handle(command::kSupplements, [this] {
    commands_->OpenSupplements(supplement_area_, context().presenter.title_text());
  });
  commands.Handle(command::kAbout, [this] { commands_->OpenAbout(); });
  commands.Handle(
      command::kInstallDeductix, [this] { commands_->OpenSitePage(1, "/dx"); }, sites);
  commands.Handle(
      command::kMacInfo, [this] { commands_->OpenSitePage(0, "/mx/mac.htm"); }, sites);
  commands.HandleStep(StartupStep::kUpdateCheck, [this](std::function<void()> done) {
    commands_->updates().RunAutomaticCheck(*update_settings_);
    done();
  });
  // A build without sites does not show the command that leads to them; the menus are built
  // once every controller has registered.
  QTimer::singleShot(0, this, [this] {
    if (QAction* deductix = context().menus.action(command::kInstallDeductix)) {
      deductix->setVisible(commands_->has_sites());
    }
  });
}

void OnlineController::OpenViewer(Viewer viewer) {
  QDialog* dialog = commands_->OpenViewer(viewer, context().presenter.screen_view()->font());
  connect(dialog, &QDialog::finished, this, [this] { context().presenter.FocusScreen(); });
}

void OnlineController::OpenCloud() {
  TutorSession& session = context().session;
  auto menu_changed = [this] { context().menus.RefreshTexts(); };
  auto turn_off = [&session, menu_changed] {
    session.options().syncing = false;
    menu_changed();
  };
  auto on_ok = [this, &session, menu_changed](bool use) {
    session.options().syncing = use;
    menu_changed();
    if (use) {
      session.settings().WriteSetting(key::kSyncing, "1");
      context().player.Play(session.SyncNow());
    }
  };
  CloudDialog* dialog = commands_->OpenCloud(session.options().syncing, on_ok, turn_off);
  // However the dialog closed, the setting records the state it left.
  connect(dialog, &QDialog::finished, this, [&session] {
    session.settings().WriteSetting(key::kSyncing, session.options().syncing ? "1" : "0");
  });
}

DialogHost& OnlineController::dialog_host() {
  return context().dialogs;
}

void OnlineController::ShowStatus(const std::string& text) {
  context().presenter.ShowTransientTitle(text);
}

void OnlineController::RestoreTitle() {
  context().presenter.RestoreTitle();
}

void OnlineController::ShowSplash(const std::string& text) {
  splash_->ShowText(text);
}

void OnlineController::QuitForUpdate() {
  // The program's own close: an exercise under way is kept without a question.
  context().session.BeginProgramClose();
  context().window.close();
}

QDialog* OnlineController::dialog_on_show() {
  return context().dialogs.dialog_on_show();
}

}  // namespace mx::ui
