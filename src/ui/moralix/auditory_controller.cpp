#include "ui/moralix/auditory_controller.h"

#include "ui/moralix/command_registry.h"
#include "ui/moralix/tutor_player.h"

namespace mx::ui {

void AuditoryController::Register(CommandRegistry& commands) {
  commands.Handle(command::kAuditoryFlag,
                  [this] { context().player.Play(context().session.ToggleAutomaticReading()); });
  commands.Handle(command::kRepeatMessage,
                  [this] { context().services.speech.Speak(context().session.RepeatedMessage()); });
}

}  // namespace mx::ui
