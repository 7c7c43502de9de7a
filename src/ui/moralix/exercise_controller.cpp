/*
 * Routes the screen's action, link and context-menu signals to the current exercise run, and plays
 * the effects that come back through the player. It also registers Start problems and one handler
 * for the whole range of reading commands.
 */
#include "ui/moralix/exercise_controller.h"

#include <QMenu>

#include "tutoring/references.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/menu_bar.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/tutor_player.h"

namespace mx::ui {

ExerciseController::ExerciseController(TutorContext& context) : FeatureController(context) {
  ScreenView* screen = context.presenter.screen_view();
  connect(screen, &ScreenView::actionChosen, this, &ExerciseController::OnAction);
  connect(screen, &ScreenView::linkChosen, this, &ExerciseController::OnLink);
  connect(screen, &ScreenView::contextMenuWanted, this,
          [this](const QPoint& at) { this->context().menus.popup_menu()->exec(at); });
}

void ExerciseController::Register(CommandRegistry& commands) {
  ExerciseRun& run = context().session.run();
  TutorPlayer& player = context().player;
  // The lambdas capture the run and the player by reference, so both must outlive the registered
  // handlers.
  commands.Handle(command::kStartProblems, [&run, &player] { player.Play(run.StartProblems()); });
  commands.HandleRange(command::kFirstReading, command::kLastReading, [&run, &player](int reading) {
    player.Play(run.GoToReading(command::ReadingNumber(reading)));
  });
}

void ExerciseController::OnAction(int digit, bool by_keyboard) {
  ExerciseRun& run = context().session.run();
  // Digit zero means "next" rather than an answer, and it is played without highlighting any
  // action.
  if (digit == 0) {
    context().player.Play(run.Next());
    return;
  }
  context().player.Play(run.Answer(digit));
  // The chosen action is highlighted only after the answer's effects have been handed to the
  // player.
  context().presenter.screen_view()->HighlightAction(digit, by_keyboard);
}

void ExerciseController::OnLink(const std::string& link) {
  context().player.OpenReference(DecideReference(link, context().session.run().picture_folder()));
}

}  // namespace mx::ui
