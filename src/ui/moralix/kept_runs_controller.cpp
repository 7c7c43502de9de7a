/*
 * Decides what happens to an exercise under way when the student leaves it, the window closes or
 * the program quits, and offers kept runs at start and on choosing a set. Leave returns true when
 * leaving may go on at once. Otherwise it opens a question and calls go_on later, unless the
 * student stays. closing_settled_ lets a settled close pass the filter and stops the quit handlers
 * from keeping again.
 */
#include "ui/moralix/kept_runs_controller.h"

#include <QCloseEvent>
#include <QGuiApplication>

#include "ui/moralix/choice_dialog.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/tutor_dialog_host.h"
#include "ui/moralix/tutor_player.h"

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace mx::ui {

namespace {

// The answers of the two questions, in their order on the buttons.
enum LeaveAnswer { kKeepAnswer, kLeaveAnswer, kStayAnswer };
enum OfferAnswer { kContinueAnswer, kNotNowAnswer, kAfreshAnswer };

}  // namespace

KeptRunsController::KeptRunsController(TutorContext& context) : FeatureController(context) {
  context.window.installEventFilter(this);
  // The player's set choices and leave requests come here; a leave needing no question goes on at
  // once, otherwise next runs from the answer.
  context.player.SetChoiceHook(
      [this](const std::string& name, std::function<void()> load) { ChooseSet(name, load); });
  context.player.SetLeaveHook([this](std::function<void()> next) {
    if (Leave(LeaveCause::kStudent, next)) next();
  });
  // Quitting keeps the run without asking, unless the close was already settled.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { KeepBeforeQuitting(); });
#if QT_CONFIG(sessionmanager)
  // The desktop session is ending: no question can wait for an answer.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
    this->context().session.BeginProgramClose();
    KeepBeforeQuitting();
  });
#endif
}

void KeptRunsController::Register(CommandRegistry& commands) {
  commands.Handle(command::kAskBeforeLeaving,
                  [this] { context().player.Play(context().session.ToggleAskBeforeLeaving()); });
  commands.HandleStep(StartupStep::kResumeOffer,
                      [this](std::function<void()> done) { OfferAtStart(done); });
}

bool KeptRunsController::eventFilter(QObject* watched, QEvent* event) {
  // Once closing is settled the close event passes, so the close repeated by go_on is not
  // intercepted again.
  if (watched != &context().window || event->type() != QEvent::Close || closing_settled_) {
    return false;
  }
  auto go_on = [this] {
    closing_settled_ = true;
    context().window.close();
  };
  // When Leave opened a question the close is ignored for now; go_on later settles it and closes
  // the window again.
  if (Leave(context().session.closing_cause(), go_on)) {
    closing_settled_ = true;
    return false;  // the window closes now
  }
  event->ignore();
  return true;
}

ChoiceDialog* KeptRunsController::Ask(const std::string& question,
                                      std::vector<std::string_view> answers, int escape_answer,
                                      std::string_view check_box) {
  auto* dialog = new ChoiceDialog(context().dialogs, question, answers, escape_answer, check_box,
                                  &context().window);
  dialog->setObjectName(QStringLiteral("KeptRunsQuestion"));
  return dialog;
}

bool KeptRunsController::Leave(LeaveCause cause, const std::function<void()>& go_on) {
  TutorSession& session = context().session;
  KeptRuns& kept = session.kept_runs();
  // The plan depends on the cause and the stored leave preference; only kAsk opens a question.
  switch (kept.PlanLeave(cause, session.options().leave_exercise)) {
    case LeaveStep::kNothing:
      // Even with nothing to keep, finished runs are forgotten and a failed removal is reported.
      SayIfNotForgotten(kept.ForgetFinished());
      return true;
    case LeaveStep::kKeep:
      return KeepOrSay(cause);
    case LeaveStep::kDrop:
      SayIfNotForgotten(kept.Drop());
      return true;
    case LeaveStep::kAsk:
      break;
  }
  ChoiceDialog* dialog =
      Ask(std::string(kLeaveQuestion), {kKeepForLaterButton, kLeaveItButton, kStayButton},
          kStayAnswer, kRememberLeaveChoice);
  // Leave returns false at once. go_on runs from the answer, after any remembered choice is stored
  // and the run is kept or dropped; staying only refocuses the screen.
  OpenDialog<ChoiceDialog>(dialog, [this, go_on](ChoiceDialog& answered, int) {
    TutorSession& answered_session = context().session;
    int answer = answered.answer();
    if (answer == kStayAnswer) {
      context().presenter.FocusScreen();
      return;
    }
    if (answered.checked()) {
      context().player.Play(answered_session.RememberLeaveChoice(
          answer == kKeepAnswer ? LeavePreference::kKeep : LeavePreference::kLeave));
    }
    if (answer == kKeepAnswer) {
      // A failed keep stops here, the student having been told why, so leaving does not go on.
      if (!KeepOrSay(LeaveCause::kStudent)) return;
    } else {
      SayIfNotForgotten(answered_session.kept_runs().Drop());
    }
    go_on();
  });
  return false;
}

bool KeptRunsController::KeepOrSay(LeaveCause cause) {
  FileResult kept = context().session.kept_runs().Keep();
  // The program's own closes cannot wait; a student stays in the exercise and is told why.
  if (kept || cause == LeaveCause::kProgram) return true;
  context().services.messages.ShowMessage(&context().window, KeepFailedText(kept.Reason()));
  return false;
}

void KeptRunsController::SayIfNotForgotten(const FileResult& removed) {
  // Only a failed removal is reported; success says nothing.
  if (!removed) {
    context().services.messages.ShowMessage(&context().window,
                                            ForgetFailedText(removed.Message("remove")));
  }
}

void KeptRunsController::KeepBeforeQuitting() {
  if (closing_settled_) return;
  closing_settled_ = true;
  KeptRuns& kept = context().session.kept_runs();
  // The program cause with the ask preference means only a plan to keep does anything, and the
  // keep's result is not reported.
  if (kept.PlanLeave(LeaveCause::kProgram, LeavePreference::kAsk) == LeaveStep::kKeep) {
    (void)kept.Keep();
  }
}

void KeptRunsController::OfferAtStart(const std::function<void()>& done) {
  KeptRuns& kept = context().session.kept_runs();
  // Escape answers "not now", and any answer other than continue or afresh declines with false,
  // unreported.
  ChoiceDialog* dialog = Ask(kept.OfferQuestion(),
                             {kContinueButton, kNotNowButton, kStartAfreshButton}, kNotNowAnswer);
  OpenDialog<ChoiceDialog>(dialog, [this, done](ChoiceDialog& answered, int) {
    KeptRuns& answered_kept = context().session.kept_runs();
    switch (answered.answer()) {
      case kContinueAnswer:
        context().player.Play(answered_kept.TakeUpOffer());
        break;
      case kAfreshAnswer:
        SayIfNotForgotten(answered_kept.DeclineOffer(true));
        break;
      default:
        (void)answered_kept.DeclineOffer(false);
        break;
    }
    context().presenter.FocusScreen();
    // done runs whatever the answer, so the start-up steps go on.
    done();
  });
}

void KeptRunsController::ChooseSet(const std::string& name, const std::function<void()>& load) {
  // The kept run of the chosen set is looked up only once leaving the current exercise is settled.
  auto offer_or_load = [this, name, load] {
    KeptRuns& kept = context().session.kept_runs();
    SayIfNotForgotten(kept.ForgetFinished());
    std::string message;
    bool offered = kept.FindOffer(name, &message);
    // A message from the lookup is shown even when a run is offered.
    if (!message.empty()) context().services.messages.ShowMessage(&context().window, message);
    if (!offered) {
      load();
      return;
    }
    // The chosen set was kept for later: go on with it, or start it afresh.
    ChoiceDialog* dialog =
        Ask(kept.OfferQuestion(), {kContinueButton, kStartAfreshButton}, kContinueAnswer);
    OpenDialog<ChoiceDialog>(dialog, [this, load](ChoiceDialog& answered, int) {
      KeptRuns& answered_kept = context().session.kept_runs();
      if (answered.answer() == kContinueAnswer) {
        context().player.Play(answered_kept.TakeUpOffer());
        context().presenter.FocusScreen();
      } else {
        // Starting afresh declines the offer before the set loads anew.
        SayIfNotForgotten(answered_kept.DeclineOffer(true));
        load();
      }
    });
  };
  // When Leave asks a question, offer_or_load runs from its answer instead.
  if (Leave(LeaveCause::kStudent, offer_or_load)) offer_or_load();
}

}  // namespace mx::ui
