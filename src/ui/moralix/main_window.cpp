/*
 * Builds the tutor's window: the session over the built-in and bonus sets, then the presenter,
 * command registry, dialog host, menu bar and player, each built from references to those made
 * before it. The session is opened before the controllers exist, but the effects of opening are
 * played only after the controllers have registered their commands and the menus are built. Start
 * runs the student-facing start-up later, once the window is shown. The closing steps run once:
 * they close the other running copies when Shift is held, stop the selection timer, close the
 * picture window and play the session's final sync.
 */
#include "ui/moralix/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include "content/bonus_library.h"
#include "content/builtin_resources.h"
#include "platform/other_copies.h"
#include "platform/speech.h"
#include "ui/common/geometry.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/controllers.h"
#include "ui/moralix/menu_bar.h"
#include "ui/moralix/picture_window.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/tutor_dialog_host.h"
#include "ui/moralix/tutor_player.h"

namespace mx::ui {

namespace {

// The period of the check for stray selections on the screen.
constexpr int kSelectionCheckPeriod = 500;
// The other running copies are needed only at closing; they are looked for this long after the
// window appeared, so the start-up is not slowed by them.
constexpr int kRunningCopiesDelay = 250;

// Bonus sets are looked for beside the program and in the data folder.
SetSources TutorSetSources(const SessionStart& start) {
  return MakeSetSources(&BuiltinResources(),
                        BonusLibraryFolders(start.program_path.parent_path(), start.data_folder));
}

}  // namespace

MainWindow::MainWindow(TutorStart start, TutorServices services)
    : start_(std::move(start)), session_(start_.session, TutorSetSources(start_.session)) {
  setObjectName(QStringLiteral("Moralix32qvw"));
  presenter_ = new ScreenPresenter(*this, session_, services.speech);
  commands_ = new CommandRegistry(session_, this);
  dialogs_ = new TutorDialogHost(*this, session_, *commands_, *presenter_, services.messages,
                                 services.speech);
  menus_ = new MenuBar(*this, session_, *commands_, *presenter_);
  player_ = new TutorPlayer(*this, session_, services, *presenter_, *menus_, *commands_, *dialogs_);
  connect(player_, &TutorPlayer::startupFinished, this, &MainWindow::startupFinished);

  // The effects of opening are held here and played only once the controllers and menus exist.
  ShellEffects opened = session_.Open();
  context_ = std::make_unique<TutorContext>(TutorContext{
      *this, session_, services, *commands_, *dialogs_, *presenter_, *menus_, *player_});
  controllers_ = MakeControllers(*context_);
  // Every controller registers its commands before Build, so Build can enable each item by whether
  // a controller handles it.
  for (auto& controller : controllers_) controller->Register(*commands_);
  menus_->Build();
  presenter_->ApplyColours();
  player_->Play(std::move(opened));

  connect(&timer_, &QTimer::timeout, presenter_->screen_view(), &ScreenView::RemoveStraySelection);
  timer_.start(kSelectionCheckPeriod);
  // Until this runs copies_ is nullptr, so a close within the first 250 ms closes no other copies.
  QTimer::singleShot(kRunningCopiesDelay, this, [this] {
    QString folder = start_.copies_folder.isEmpty()
                         ? platform::RunningCopies::DefaultFolder(QStringLiteral("moralix"))
                         : start_.copies_folder;
    copies_ = new platform::RunningCopies(
        folder, [this] { CloseForProgram(); }, this);
  });
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(ToQRect(MainWindowPlacement(ToRect(screen->availableGeometry()))));
  }
}

MainWindow::~MainWindow() = default;

void MainWindow::Start() {
  // A check supplied with the start takes the place of the platform's.
  session_.SetScreenReaderRunning(start_.screen_reader_running ? start_.screen_reader_running()
                                                               : platform::ScreenReaderRunning());
  player_->Play(session_.BeginStartup());
}

void MainWindow::CloseForProgram() {
  // The session learns of the program close before close() sends the close event.
  session_.BeginProgramClose();
  close();
}

ScreenView* MainWindow::screen_view() const {
  return presenter_->screen_view();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Only a real change of size on a visible window marks the screen as just resized; a first
  // resize has no valid old size.
  if (isVisible() && event->oldSize().isValid() && event->oldSize() != event->size()) {
    screen_view()->SetJustResized();
  }
  // A tutor dialog on show stays placed over the window as it changes size.
  if (auto* dialog = qobject_cast<TutorDialog*>(dialogs_->dialog_on_show())) {
    dialog->PlaceOverMainWindow();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A close event can come more than once; the closing steps run only the first time, while every
  // close is accepted.
  if (!closing_) {
    closing_ = true;
    // A check supplied with the start takes the place of reading the Shift key.
    bool shift = start_.shift_held
                     ? start_.shift_held()
                     : (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
    if (shift && copies_ != nullptr) copies_->CloseOthers();
    timer_.stop();
    if (PictureWindow* pictures = presenter_->picture_window()) pictures->close();
    player_->Play(session_.SyncNow());
  }
  event->accept();
}

}  // namespace mx::ui
