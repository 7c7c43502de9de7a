#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <vector>

#include "shell/tutor_session.h"
#include "ui/moralix/feature_controller.h"
#include "ui/moralix/tutor_start.h"

namespace mx::platform {
class RunningCopies;
}

// The tutor's main window: it creates the session, the screen presenter, the menu bar, the
// player of effects and the feature controllers, wires them together, and handles the events
// of the window itself (size, closing). What the commands do lives in the controllers; the rules
// behind them in the session and the engine.
namespace mx::ui {

class CommandRegistry;
class MenuBar;
class ScreenPresenter;
class ScreenView;
class TutorDialogHost;
class TutorPlayer;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(TutorStart start, TutorServices services);
  ~MainWindow() override;

  // The start-up steps that ask the student (last user, name, first-run texts), the set named
  // on the command line and the introduction. Call once the window is shown.
  void Start();
  // Closes the window for the program's own reasons (another copy closing it, an update): no
  // question is asked, and an exercise under way is kept for later.
  void CloseForProgram();

  TutorSession& session() { return session_; }
  CommandRegistry& commands() { return *commands_; }
  MenuBar& menus() { return *menus_; }
  ScreenPresenter& presenter() { return *presenter_; }
  TutorDialogHost& dialogs() { return *dialogs_; }
  TutorPlayer& player() { return *player_; }
  ScreenView* screen_view() const;
  // The 500 ms timer that removes stray selections from the screen.
  QTimer& selection_timer() { return timer_; }
  // The other running copies; found shortly after the window appears.
  platform::RunningCopies* running_copies() const { return copies_; }

 signals:
  void startupFinished();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TutorStart start_;
  TutorSession session_;
  ScreenPresenter* presenter_;
  CommandRegistry* commands_;
  TutorDialogHost* dialogs_;
  MenuBar* menus_;
  TutorPlayer* player_;
  std::unique_ptr<TutorContext> context_;
  std::vector<std::unique_ptr<FeatureController>> controllers_;
  platform::RunningCopies* copies_ = nullptr;
  QTimer timer_;
  bool closing_ = false;
};

}  // namespace mx::ui
