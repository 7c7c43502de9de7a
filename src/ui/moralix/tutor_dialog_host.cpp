/*
 * Carries out the main window's side of the dialog host: Alt keys become commands from the
 * registry, prompts are recorded in the session's auditory state and spoken, and the dialog on
 * show is tracked. DialogOpened and DialogClosed pair up. Closing clears the tracked dialog only
 * when it is the same one, then resets the spoken text to the screen's.
 */
#include "ui/moralix/tutor_dialog_host.h"

#include "platform/services.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/screen_presenter.h"

namespace mx::ui {

TutorDialogHost::TutorDialogHost(QWidget& window, TutorSession& session, CommandRegistry& commands,
                                 ScreenPresenter& presenter, platform::MessageService& messages,
                                 platform::Speech& speech)
    : QObject(&window),
      window_(window),
      session_(session),
      commands_(commands),
      presenter_(presenter),
      messages_(messages),
      speech_(speech) {}

// Returns true only when the key maps to an enabled command that closes the dialog. A command that
// does not close still runs, but the dialog keeps handling the key.
bool TutorDialogHost::HandleDialogAltKey(QDialog* dialog, char key) {
  std::optional<AltKeyCommand> found = session_.DialogAltKeyCommand(key);
  if (!found || !commands_.Enabled(found->command)) return false;
  if (found->closes) {
    dialog->reject();
    speech_.StopSpeaking();
  }
  int command = found->command;
  // Queued, so the command runs from the event loop after this key handling and any reject have
  // returned.
  QMetaObject::invokeMethod(
      this, [this, command] { commands_.Run(command); }, Qt::QueuedConnection);
  return found->closes;
}

void TutorDialogHost::SpeakPrompt(const std::string& text) {
  session_.auditory().last_spoken = text;
  speech_.Speak(text);
}

void TutorDialogHost::RememberSpoken(const std::string& text) {
  session_.auditory().last_spoken = text;
}

void TutorDialogHost::ShowMessage(QWidget* owner, const std::string& text) {
  messages_.ShowMessage(owner, text);
}

void TutorDialogHost::DialogOpened(QDialog* dialog) {
  dialog_on_show_ = dialog;
}

void TutorDialogHost::DialogClosed(QDialog* dialog) {
  // The check keeps a newer dialog's record when an older one closes later. As a QPointer, a
  // deleted dialog also reads as nullptr.
  if (dialog_on_show_ == dialog) dialog_on_show_ = nullptr;
  AuditoryState& auditory = session_.auditory();
  auditory.last_spoken.clear();
  // Reading after the dialog goes back to the window's current screen text.
  auditory.screen_message = presenter_.screen_view()->screen().text;
  speech_.StopSpeaking();
}

}  // namespace mx::ui
