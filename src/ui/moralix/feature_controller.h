#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QObject>
#include <functional>

#include "shell/tutor_session.h"
#include "ui/moralix/tutor_start.h"

// A feature of the tutor's window (files, preferences, scores, printing, sounds, online
// services, auditory mode ...) is one controller: it registers the commands it carries out and
// the start-up steps it takes over, opens its own dialogs, and works through what the context
// hands it. A new feature is a new controller and its entries in the command table; the main
// window only creates it (see docs/tutor-window.md).
namespace mx::ui {

class CommandRegistry;
class MenuBar;
class ScreenPresenter;
class TutorDialogHost;
class TutorPlayer;

// What a controller works with.
struct TutorContext {
  QMainWindow& window;  // the owner of its dialogs and message boxes
  // The run without its window: settings and options, names, the engine, the folders, the
  // sync; every rule the controller needs is an operation of the session or another core class.
  TutorSession& session;
  TutorServices services;      // message boxes, web addresses, programs, speech
  CommandRegistry& commands;   // register handlers; run another command
  TutorDialogHost& dialogs;    // the host every TutorDialog is built with
  ScreenPresenter& presenter;  // the screen, title, colours and fonts
  MenuBar& menus;              // menu texts, the toolbar, the readings menu
  TutorPlayer& player;         // plays the engine's and the session's effects
};

class FeatureController : public QObject {
  Q_OBJECT
 public:
  explicit FeatureController(TutorContext& context);
  ~FeatureController() override;

  // Registers the controller's commands and start-up steps with context().commands.
  virtual void Register(CommandRegistry& commands) = 0;

 protected:
  TutorContext& context() const { return context_; }

  // Opens a dialog without blocking (window-modal); it is deleted once closed, after finished
  // has run with its result. Speech still going on stops first.
  template <typename Dialog>
  void OpenDialog(Dialog* dialog, std::function<void(Dialog&, int result)> finished = {}) {
    context_.services.speech.StopSpeaking();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, this, [dialog, finished](int result) {
      if (finished) finished(*dialog, result);
    });
    dialog->open();
  }

 private:
  TutorContext& context_;
};

}  // namespace mx::ui
