#include "ui/moralix/tools_controller.h"

#include <QCoreApplication>

#include "platform/paths.h"
#include "ui/moralix/command_registry.h"

namespace mx::ui {

void ToolsController::Register(CommandRegistry& commands) {
  commands.Handle(command::kRunMoratally, [this] { RunMoratally(); });
}

void ToolsController::RunMoratally() {
  // The score processor gets the tutor's own arguments, in the tutor's program folder.
  QStringList arguments = QCoreApplication::arguments().mid(1);
  const TutorSession& session = context().session;
  context().services.programs.Start(platform::PathToQString(session.moratally_path()), arguments,
                                    platform::PathToQString(session.program_folder()));
}

}  // namespace mx::ui
