#include "ui/moralix/preferences_controller.h"

#include <QMainWindow>

#include "ui/moralix/command_registry.h"
#include "ui/moralix/name_dialog.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/tutor_dialog_host.h"
#include "ui/moralix/tutor_player.h"

namespace mx::ui {

void PreferencesController::Register(CommandRegistry& commands) {
  commands.Handle(command::kName, [this] { OpenNameDialog(nullptr); });
  commands.HandleStep(StartupStep::kNames,
                      [this](std::function<void()> done) { OpenNameDialog(std::move(done)); });
  commands.Handle(command::kBalloons,
                  [this] { context().player.Play(context().session.ToggleBalloons()); });
}

void PreferencesController::OpenNameDialog(std::function<void()> done) {
  TutorSession& session = context().session;
  auto store = [this](const Identity& names) {
    context().player.Play(context().session.StoreIdentity(names));
  };
  auto* dialog = new NameDialog(context().dialogs, session.identity(), store, &context().window);
  OpenDialog<NameDialog>(dialog, [this, done = std::move(done)](NameDialog&, int) {
    if (done) {
      done();
    } else {
      context().presenter.FocusScreen();
    }
  });
}

}  // namespace mx::ui
