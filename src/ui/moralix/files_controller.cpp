#include "ui/moralix/files_controller.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMainWindow>
#include <QMimeData>
#include <memory>

#include "content/bonus_library.h"
#include "content/builtin_resources.h"
#include "content/catalogue.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/picker_dialog.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/tutor_dialog_host.h"
#include "ui/moralix/tutor_player.h"

namespace mx::ui {

namespace {

std::vector<std::string> NativePaths(const QStringList& paths) {
  std::vector<std::string> native;
  for (const QString& path : paths) native.push_back(platform::ToPath(path).string());
  return native;
}

// The dropped files as paths, and whether they all are local files.
QStringList DroppedPaths(const QMimeData& data, bool* all_local_files) {
  QStringList paths;
  *all_local_files = data.hasUrls();
  for (const QUrl& url : data.urls()) {
    *all_local_files = *all_local_files && url.isLocalFile();
    paths << url.toLocalFile();
  }
  return paths;
}

}  // namespace

FilesController::FilesController(TutorContext& context) : FeatureController(context) {
  context.window.setAcceptDrops(true);
  context.window.installEventFilter(this);
}

bool FilesController::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &context().window) return false;
  if (event->type() == QEvent::DragEnter) {
    auto* enter = static_cast<QDragEnterEvent*>(event);
    bool local = false;
    QStringList paths = DroppedPaths(*enter->mimeData(), &local);
    if (context().session.PlanDrop(NativePaths(paths), local) != DropAction::kRefuse) {
      enter->acceptProposedAction();
    } else {
      enter->ignore();
    }
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    bool local = false;
    QStringList paths = DroppedPaths(*drop->mimeData(), &local);
    drop->acceptProposedAction();
    OpenDropped(paths);
    return true;
  }
  return false;
}

void FilesController::Register(CommandRegistry& commands) {
  commands.Handle(command::kLoadSet, [this] { OpenPicker(); });
  commands.Handle(command::kExit, [this] { context().window.close(); });
}

void FilesController::OpenPicker() {
  TutorSession& session = context().session;
  std::optional<StringTable> program = CatalogueStrings(BuiltinResources());
  std::optional<StringTable> bonus;
  if (std::optional<ResourceLibrary> library =
          OpenBonusLibrary({session.program_folder(), session.data_folder()})) {
    bonus = CatalogueStrings(library->index());
  }
  auto catalogue = std::make_shared<Catalogue>(program.value_or(StringTable()), bonus);
  auto* dialog = new PickerDialog(context().dialogs, *catalogue, session.book_value(),
                                  session.run().exercise_name(), &context().window);
  OpenDialog<PickerDialog>(dialog, [this, catalogue](PickerDialog& picker, int result) {
    std::optional<std::string> chosen = picker.chosen_set();
    context().presenter.FocusScreen();
    if (result == QDialog::Accepted && chosen) context().player.ChooseSet(*chosen);
  });
}

void FilesController::OpenDropped(const QStringList& paths) {
  switch (context().session.PlanDrop(NativePaths(paths), true)) {
    case DropAction::kRefuse:
      break;
    case DropAction::kStartCopies:
      for (const QString& path : paths) {
        context().services.programs.Start(
            QCoreApplication::applicationFilePath(), {path},
            platform::PathToQString(context().session.program_folder()));
      }
      break;
    case DropAction::kOpenSet:
      context().player.ChooseSet(platform::ToCp1252Lossy(paths.front(), '?'));
      break;
  }
}

}  // namespace mx::ui
