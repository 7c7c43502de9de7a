/*
 * Wires the two score commands to their dialogs. Viewing scores opens a full-layout ScoresDialog
 * on the score file in the session's data folder. Once that dialog closes, its follow-up is queued
 * on the event loop, and a copy to flash drive is passed on to the copy command. Copying opens a
 * CopyDialog for the same score file and for the portable installer, when one is found. The close
 * callbacks of both dialogs end by giving focus back to the screen.
 */
#include "ui/moralix/scores_controller.h"

#include <QMainWindow>

#include "scores/score_recorder.h"
#include "shell/portable_installer.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/copy_dialog.h"
#include "ui/moralix/scores_dialog.h"
#include "ui/moralix/scores_follow_up.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/tutor_dialog_host.h"

namespace mx::ui {

void ScoresController::Register(CommandRegistry& commands) {
  commands.Handle(command::kViewScores, [this] { OpenScores(); });
  commands.Handle(command::kCopyScores, [this] { OpenCopy(); });
}

void ScoresController::OpenScores() {
  TutorSession& session = context().session;
  std::filesystem::path score_file = session.data_folder() / std::string(kScoreFileName);
  ScoresDialog::Inputs inputs{ScoresDialog::Layout::kFull, score_file, session.identity(),
                              session.options().main_font, &context().window};
  ScoresDialog::Services services{context().services.messages, context().services.urls,
                                  context().services.printer};
  auto* dialog = new ScoresDialog(context().dialogs, inputs, services, &context().window);
  // The follow-up and the e-mail text are captured by value, so the queued call never reads the
  // dialog after this callback has returned.
  OpenDialog<ScoresDialog>(dialog, [this, score_file](ScoresDialog& closed, int) {
    // What follows runs once the dialog is gone, as a command posted to the window would.
    QMetaObject::invokeMethod(
        this,
        [this, score_file, follow_up = closed.follow_up(), email = closed.email_text()] {
          RunScoresFollowUp(follow_up, email, score_file, context().services.messages,
                            &context().window, DesktopFolder());
          // RunScoresFollowUp does nothing for the flash-drive case. Running the command opens the
          // copy dialog, whose own close callback refocuses the screen, so focus is not set here.
          if (follow_up == ScoresDialog::FollowUp::kCopyToFlashDrive) {
            context().commands.Run(command::kCopyScores);
          } else {
            context().presenter.FocusScreen();
          }
        },
        Qt::QueuedConnection);
  });
}

void ScoresController::OpenCopy() {
  TutorSession& session = context().session;
  // The program goes to a drive as its portable installer; without one (the packaged program)
  // the program choices stay disabled.
  CopyDialog::Inputs inputs{session.data_folder() / std::string(kScoreFileName),
                            FindPortableInstaller(session.program_folder(), session.data_folder())};
  auto* dialog = new CopyDialog(context().dialogs, inputs, context().services.drives,
                                context().services.messages, &context().window);
  OpenDialog<CopyDialog>(dialog, [this](CopyDialog&, int) { context().presenter.FocusScreen(); });
  // When the session itself started from a portable copy, a notice is shown as well as the copy
  // dialog.
  if (session.start().portable) {
    context().services.messages.ShowMessage(&context().window, std::string(kAlreadyOnFlashDrive));
  }
}

}  // namespace mx::ui
