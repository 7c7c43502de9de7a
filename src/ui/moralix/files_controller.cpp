/*
 * Handles files dropped on the main window, the recent files submenu and the set picker. A drop is
 * planned by the session and then either starts new program copies or opens one file here. Opening
 * here may first settle the exercise under way, then shows busy while the session opens the file
 * and plays its effects.
 */
#include "ui/moralix/files_controller.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <memory>

#include "common/cp1252.h"
#include "content/bonus_library.h"
#include "content/builtin_resources.h"
#include "content/catalogue.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "shell/recent_files.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/picker_dialog.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/tutor_dialog_host.h"
#include "ui/moralix/tutor_player.h"

namespace mx::ui {

namespace {

// Converts each Qt path to a native path string, the form the session's drop planning takes.
std::vector<std::string> NativePaths(const QStringList& paths) {
  std::vector<std::string> native;
  for (const QString& path : paths) native.push_back(platform::ToPath(path).string());
  return native;
}

// The dropped files as paths, and whether they all are local files.
QStringList DroppedPaths(const QMimeData& data, bool* all_local_files) {
  // The paths count as all local only when the data has URLs and every URL is a local file; with
  // no URLs the list is empty and the flag false.
  QStringList paths;
  *all_local_files = data.hasUrls();
  for (const QUrl& url : data.urls()) {
    *all_local_files = *all_local_files && url.isLocalFile();
    paths << url.toLocalFile();
  }
  return paths;
}

}  // namespace

FilesController::FilesController(TutorContext& context)
    : FeatureController(context), recent_(new QMenu(&context.window)) {
  // The window accepts drops, and this filter sees its drag and drop events before the window
  // does.
  context.window.setAcceptDrops(true);
  context.window.installEventFilter(this);
  recent_->setAccessibleName(QStringLiteral("Recent files"));
  connect(recent_, &QMenu::aboutToShow, this, &FilesController::FillRecentFiles);
}

bool FilesController::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &context().window) return false;
  if (event->type() == QEvent::DragEnter) {
    auto* enter = static_cast<QDragEnterEvent*>(event);
    bool local = false;
    QStringList paths = DroppedPaths(*enter->mimeData(), &local);
    // The drag is accepted unless the session would refuse these paths, so the cursor already
    // shows whether a drop can land.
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
    // The drop itself is accepted unchecked; OpenDropped plans again and does nothing for a
    // refusal.
    drop->acceptProposedAction();
    OpenDropped(paths);
    return true;
  }
  return false;
}

void FilesController::Register(CommandRegistry& commands) {
  commands.Handle(command::kLoadSet, [this] { OpenPicker(); });
  commands.Handle(command::kExit, [this] { context().window.close(); });
  commands.HandleSubmenu(command::kRecentFiles, recent_);
}

void FilesController::FillRecentFiles() {
  recent_->clear();
  std::vector<RecentFile> files =
      RecentFileList(ReadRecentFiles(context().session.settings().path()));
  if (files.empty()) {
    // An empty list shows one disabled entry rather than an empty submenu.
    recent_->addAction(QStringLiteral("(none yet: drop a file on this window)"))->setEnabled(false);
    return;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    QString path = platform::ToQString(files[i].file);
    QString text = path;
    // Ampersands are doubled so they show literally. The first nine entries get access keys 1 to
    // 9, e.g. the third reads "&3  " followed by its path.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (i < 9) text = QStringLiteral("&%1  ").arg(i + 1) + text;
    if (files[i].pinned) text += QStringLiteral("  (pinned)");
    QAction* action = recent_->addAction(text);
    std::filesystem::path file = PathFromCp1252(files[i].file);
    connect(action, &QAction::triggered, this, [this, file] { OpenHere(file); });
  }
}

void FilesController::OpenHere(const std::filesystem::path& file) {
  // A test item takes the place of the exercise under way, which is settled first (a set goes
  // through the player's choice of a set, which does the same).
  if (context().session.PlanDrop({file.string()}, true) == DropAction::kTestItem) {
    context().player.LeaveThen([this, file] { OpenNow(file); });
  } else {
    OpenNow(file);
  }
}

void FilesController::OpenNow(const std::filesystem::path& file) {
  ScreenPresenter& presenter = context().presenter;
  // Busy covers only the session's work; the effects are played after it is cleared.
  presenter.SetBusy(true);
  ShellEffects effects = context().session.OpenDroppedFile(file);
  presenter.SetBusy(false);
  context().player.Play(std::move(effects));
}

void FilesController::OpenPicker() {
  TutorSession& session = context().session;
  // The catalogue combines the built-in strings with the bonus library's when one opens; missing
  // built-in strings fall back to an empty table.
  std::optional<StringTable> program = CatalogueStrings(BuiltinResources());
  std::optional<StringTable> bonus;
  if (std::optional<ResourceLibrary> library =
          OpenBonusLibrary(BonusLibraryFolders(session.program_folder(), session.data_folder()))) {
    bonus = CatalogueStrings(library->index());
  }
  // Held by a shared pointer captured in the finish callback, so the catalogue stays alive until
  // the picker has finished.
  auto catalogue = std::make_shared<Catalogue>(program.value_or(StringTable()), bonus);
  auto* dialog = new PickerDialog(context().dialogs, *catalogue, session.book_value(),
                                  session.run().exercise_name(), &context().window);
  OpenDialog<PickerDialog>(dialog, [this, catalogue](PickerDialog& picker, int result) {
    std::optional<std::string> chosen = picker.chosen_set();
    // Focus returns to the screen whatever the result; a set is chosen only on OK with a set
    // picked.
    context().presenter.FocusScreen();
    if (result == QDialog::Accepted && chosen) context().player.ChooseSet(*chosen);
  });
}

void FilesController::OpenDropped(const QStringList& paths) {
  switch (context().session.PlanDrop(NativePaths(paths), true)) {
    case DropAction::kRefuse:
      break;
    case DropAction::kStartCopies:
      // Each dropped path starts another instance of this program with that path as its argument,
      // working in the program folder.
      for (const QString& path : paths) {
        context().services.programs.Start(
            QCoreApplication::applicationFilePath(), {path},
            platform::PathToQString(context().session.program_folder()));
      }
      break;
    case DropAction::kOpenSet:
    case DropAction::kTestItem:
    case DropAction::kViewText:
      // These actions open only the first dropped path.
      OpenHere(platform::ToPath(paths.front()));
      break;
  }
}

}  // namespace mx::ui
