#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <vector>

#include "shell/tutor_session.h"

// Where the window's feature controllers hand in what they do: a handler for each command they
// carry out (with an optional test of whether it can run now), and the start-up steps they take
// over. A command that no controller handles is shown disabled; a start-up step that none takes
// is passed over.
class QMenu;

namespace mx::ui {

class CommandRegistry : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<void()>;
  using Availability = std::function<bool()>;
  // A start-up step: do it, then call done (once; later is fine, from a dialog's end).
  using StepHandler = std::function<void(std::function<void()> done)>;

  explicit CommandRegistry(const TutorSession& session, QObject* parent = nullptr);

  // Registers the handler of one command; available (when given) tells whether it can run now.
  void Handle(int command, Handler handler, Availability available = {});
  // One handler for the commands first..last; it is given the command.
  void HandleRange(int first, int last, std::function<void(int)> handler);
  void HandleStep(StartupStep step, StepHandler handler);
  // A command whose menu item opens a submenu that the controller keeps (and fills as it opens).
  void HandleSubmenu(int command, QMenu* menu);
  QMenu* Submenu(int command) const;

  bool Handles(int command) const;
  // Handled, shown in this run (TutorSession::CommandShown) and available now.
  bool Enabled(int command) const;
  // Runs a menu command, toolbar identifier (command + 1000) or accelerator; nothing when the
  // command is not enabled.
  void Run(int identifier) const;
  // Runs a step's handler; false (and done not called) when no controller took the step.
  bool RunStep(StartupStep step, std::function<void()> done) const;

 signals:
  // Whether commands can run has changed (the menu bar updates its items and buttons).
  void availabilityChanged();

 private:
  struct Entry {
    Handler handler;
    Availability available;
  };
  struct Range {
    int first;
    int last;
    std::function<void(int)> handler;
  };

  const Range* FindRange(int command) const;

  const TutorSession& session_;
  std::map<int, Entry> commands_;
  std::vector<Range> ranges_;
  std::map<StartupStep, StepHandler> steps_;
  std::map<int, QMenu*> submenus_;
};

}  // namespace mx::ui
