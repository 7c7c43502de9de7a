/*
 * Wires the auditory commands into the registry; each handler reads its state from the session in
 * the shared context and speaks through either the player or the speech service. Register applies
 * the stored voice first, so the engine is set up before any command speaks. The voice dialog sets
 * the engine live through its try callback, and its close handler applies the session's voice
 * again, which is how Cancel undoes a trial. The auditory menu only hands back a command number,
 * and that command then runs through the same registry.
 */
#include "ui/moralix/auditory_controller.h"

#include "content/builtin_resources.h"
#include "platform/text.h"
#include "ui/moralix/auditory_menu_dialog.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/tutor_dialog_host.h"
#include "ui/moralix/tutor_player.h"
#include "ui/moralix/voice_dialog.h"

namespace mx::ui {

namespace {

// The text resource with the simplified instructions for auditory use.
constexpr std::string_view kAuditoryInstructions = "AUD";

}  // namespace

void AuditoryController::Register(CommandRegistry& commands) {
  // Sets the speech engine from the stored voice before any handler below can speak.
  ApplyVoice();
  commands.Handle(command::kAuditoryFlag,
                  [this] { context().player.Play(context().session.ToggleAutomaticReading()); });
  commands.Handle(command::kRepeatMessage,
                  [this] { context().player.SpeakForced(context().session.RepeatedMessage()); });
  commands.Handle(command::kAuditoryHelp, [this] {
    // When the resource is not found, nothing is spoken.
    if (std::optional<std::string_view> text =
            BuiltinResources().Find(kTextResourceType, kAuditoryInstructions)) {
      context().player.SpeakForced(std::string(*text));
    }
  });
  commands.Handle(command::kReadProblem, [this] { ReadProblem(true); });
  commands.Handle(command::kAuditoryMenu, [this] { OpenAuditoryMenu(); });
  commands.Handle(command::kVoiceSettings, [this] { OpenVoiceSettings(); });
  // Only the reader field of the stored voice changes and the other voice fields are kept.
  // AskYesNo returns its answer directly, so done runs at once, and a No gives kReaderOnly.
  commands.HandleStep(StartupStep::kScreenReader, [this](std::function<void()> done) {
    VoiceSettings voice = context().session.voice();
    bool speaks = context().services.messages.AskYesNo(&context().window,
                                                       std::string(kScreenReaderQuestion), false);
    voice.reader = speaks ? ReaderChoice::kVoiceSpeaks : ReaderChoice::kReaderOnly;
    context().session.StoreVoice(voice);
    done();
  });
  // A request from the screen view reads unforced, so it speaks only when automatic reading is on,
  // unlike kReadProblem, which always forces speech.
  connect(context().presenter.screen_view(), &ScreenView::readRequested, this,
          [this] { ReadProblem(false); });
}

void AuditoryController::ReadProblem(bool forced) {
  const std::string& text = context().presenter.screen_view()->screen().text;
  // An empty screen leaves the stored message untouched and says nothing.
  if (text.empty()) return;
  // The text is stored before any speaking, whether or not speech follows.
  context().session.auditory().screen_message = text;
  if (forced) {
    context().player.SpeakForced(text);
  } else if (context().session.auditory().automatic_reading) {
    // Unforced reading bypasses the player and goes to the speech service, and only while
    // automatic reading is on.
    context().services.speech.Speak(text);
  }
}

void AuditoryController::OpenAuditoryMenu() {
  auto* dialog = new AuditoryMenuDialog(
      context().dialogs, context().session.auditory().automatic_reading, &context().window);
  OpenDialog<AuditoryMenuDialog>(dialog, [this](AuditoryMenuDialog& menu, int result) {
    context().presenter.FocusScreen();
    // Cancel, or an accept with no current row, leaves chosen empty, so no command runs.
    if (result != QDialog::Accepted || !menu.chosen()) return;
    // Run checks Enabled again when it executes, so a command unavailable at that moment is
    // dropped without a word.
    int chosen = *menu.chosen();
    // The chosen command runs once the menu has gone.
    QMetaObject::invokeMethod(
        this, [this, chosen] { context().commands.Run(chosen); }, Qt::QueuedConnection);
  });
}

void AuditoryController::OpenVoiceSettings() {
  // A trial sets the engine without storing anything, then speaks the sample through the player.
  auto try_voice = [this](const VoiceSettings& voice) {
    context().services.speech.Configure(EngineRate(voice.rate), platform::ToQString(voice.voice));
    context().player.SpeakForced(std::string(kVoiceSample));
  };
  auto* dialog = new VoiceDialog(context().dialogs, context().session.voice(),
                                 context().services.speech.Voices(), try_voice, &context().window);
  OpenDialog<VoiceDialog>(dialog, [this](VoiceDialog& voice, int result) {
    // The voice is stored before ApplyVoice, so on OK the engine keeps the new voice.
    if (result == QDialog::Accepted) context().session.StoreVoice(voice.settings());
    ApplyVoice();  // Cancel takes back what "Try" set
    context().presenter.FocusScreen();
  });
}

// The session's stored voice is the one the engine is reset to, at start-up and after every voice
// dialog.
void AuditoryController::ApplyVoice() {
  const VoiceSettings& voice = context().session.voice();
  context().services.speech.Configure(EngineRate(voice.rate), platform::ToQString(voice.voice));
}

}  // namespace mx::ui
