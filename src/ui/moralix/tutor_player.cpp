/*
 * Turns the effects of the engine and of the session into calls on the presenter, menus, speech,
 * messages and timers. Session effects go through a queue that RunShell drains in order. A wait or
 * a start-up step sets shell_waiting_, which stops the loop until a timer or the step's callback
 * clears it and drains again. Effects added while the loop runs are appended and picked up by the
 * same loop. Engine effects go to the EffectPlayer, which calls back through the TutorHost
 * methods. Set choices pass through the optional choice hook before loading.
 */
#include "ui/moralix/tutor_player.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QUrl>

#include "content/builtin_resources.h"
#include "platform/text.h"
#include "scores/completion_message.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/last_user_dialog.h"
#include "ui/moralix/menu_bar.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/tutor_dialog_host.h"

namespace mx::ui {

namespace {

// The text resource handed to the speech output at the end of the start-up.
constexpr std::string_view kAuditoryInstructions = "AUD";

}  // namespace

TutorPlayer::TutorPlayer(QMainWindow& window, TutorSession& session, TutorServices services,
                         ScreenPresenter& presenter, MenuBar& menus, CommandRegistry& commands,
                         TutorDialogHost& dialogs)
    : QObject(&window),
      window_(window),
      session_(session),
      services_(services),
      presenter_(presenter),
      menus_(menus),
      commands_(commands),
      dialogs_(dialogs),
      engine_(*this) {
  // NowMilliseconds counts from here, the player's construction.
  clock_.start();
}

void TutorPlayer::Play(Effects effects) {
  engine_.Play(std::move(effects));
}

void TutorPlayer::ChooseSet(const std::string& name) {
  if (choice_hook_) {
    // The load callback captures the name by value, so the hook may call it after this call has
    // returned.
    choice_hook_(name, [this, name] { LoadChosenSet(name); });
  } else {
    LoadChosenSet(name);
  }
}

void TutorPlayer::LeaveThen(std::function<void()> next) {
  if (leave_hook_) {
    leave_hook_(std::move(next));
  } else {
    next();
  }
}

// The outcome's effects are played first, then one message. A load error takes precedence over
// left-out notes, so only one box is shown.
void TutorPlayer::LoadChosenSet(const std::string& name) {
  ExerciseRun::LoadOutcome outcome = session_.run().ChooseSet(name);
  engine_.Play(std::move(outcome.effects));
  if (outcome.error != LoadError::kNone) {
    ShowMessage(LoadErrorText(outcome.error, name, outcome.detail));
  } else if (!outcome.notes.empty()) {
    ShowMessage(LeftOutText(name, outcome.notes));  // questions of a bank that cannot be asked
  }
  presenter_.FocusScreen();
}

// ---------------------------------------------------------------------------------------------
// The session's effects

void TutorPlayer::Play(ShellEffects effects) {
  for (ShellEffect& effect : effects) shell_queue_.push_back(std::move(effect));
  // When RunShell is already draining or waiting, this only appends, and the existing loop or the
  // later resume plays the new effects.
  RunShell();
}

void TutorPlayer::RunShell() {
  // shell_running_ blocks re-entry from effects played inside PlayShell that add more effects.
  // Without it, a nested loop would play queued effects out of order.
  if (shell_waiting_ || shell_running_) return;
  shell_running_ = true;
  while (!shell_queue_.empty() && !shell_waiting_) {
    ShellEffect effect = std::move(shell_queue_.front());
    shell_queue_.pop_front();
    PlayShell(effect);
  }
  shell_running_ = false;
}

void TutorPlayer::PlayShell(const ShellEffect& effect) {
  using Kind = ShellEffect::Kind;
  switch (effect.kind) {
    case Kind::kLoadFontSettings:
      presenter_.LoadFontSettings();
      break;
    case Kind::kApplyMainFont:
      presenter_.ApplyMainFont();
      break;
    case Kind::kDrawTitle:
      presenter_.DrawTitle();
      break;
    case Kind::kAskLastUser:
      AskLastUser();
      break;
    case Kind::kStep:
      RunStep(effect.step);
      break;
    case Kind::kShowStartScreen:
      presenter_.ShowStartScreen(effect.text);
      break;
    case Kind::kSetTitle:
      presenter_.SetTitleText(effect.text);
      break;
    case Kind::kWait:
      // The flag ends the drain loop after this effect. The timer clears it and drains again, so
      // the window keeps handling events during the wait.
      shell_waiting_ = true;
      QTimer::singleShot(effect.milliseconds, this, [this] {
        shell_waiting_ = false;
        RunShell();
      });
      break;
    case Kind::kMenuTextsChanged:
      menus_.RefreshTexts();
      break;
    case Kind::kStartupPhaseOver:
      session_.EndStartupPhase();
      break;
    case Kind::kOpenFileArgument:
      OpenFileArgument(effect.text);
      break;
    case Kind::kNewRandomColours:
      NewRandomColours();
      break;
    case Kind::kSpeakInstructions:
      // A missing instructions resource speaks nothing.
      if (std::optional<std::string_view> text =
              BuiltinResources().Find(kTextResourceType, kAuditoryInstructions)) {
        services_.speech.Speak(std::string(*text));
      }
      break;
    case Kind::kStartupFinished:
      session_.MarkStartupFinished();
      presenter_.FocusScreen();
      emit startupFinished();
      break;
    case Kind::kShowMessage:
      ShowMessage(effect.text);
      break;
    case Kind::kSpeak:
      SpeakForced(effect.text);
      break;
    case Kind::kClose:
      window_.close();
      break;
    case Kind::kChooseSet:
      ChooseSet(effect.text);
      break;
    case Kind::kPlayEngine:
      engine_.Play(effect.engine);
      break;
    case Kind::kShowText:
      presenter_.ShowText(effect.text);
      break;
    case Kind::kFocusScreen:
      presenter_.FocusScreen();
      break;
  }
}

void TutorPlayer::AskLastUser() {
  auto* dialog = new LastUserDialog(dialogs_, session_.identity(), &window_);
  // open() returns at once. The answer's effects are played through Play when the dialog finishes.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this, dialog] {
    emit lastUserQuestionClosed();
    Play(session_.LastUserAnswered(dialog->answer()));
  });
  dialog->open();
  emit lastUserQuestionOpened();
}

void TutorPlayer::RunStep(StartupStep step) {
  // A step that a controller carries out holds the rest until it reports back; the sequence
  // then goes on from the event loop, after the step's dialog has closed.
  shell_waiting_ = true;
  // The report is queued even if the controller calls it at once. shell_waiting_ is therefore
  // still true when RunStep returns, and the loop stops until the event loop resumes it.
  bool taken = commands_.RunStep(step, [this, step] {
    QMetaObject::invokeMethod(
        this,
        [this, step] {
          shell_waiting_ = false;
          Play(session_.StepDone(step));
        },
        Qt::QueuedConnection);
  });
  // No controller took the step: its follow-up effects are appended directly, and the caller's
  // drain loop, now not waiting, plays them next.
  if (!taken) {
    shell_waiting_ = false;
    ShellEffects next = session_.StepDone(step);
    for (ShellEffect& effect : next) shell_queue_.push_back(std::move(effect));
  }
}

void TutorPlayer::OpenFileArgument(const std::string& name) {
  if (!name.empty()) {
    // The command line's set: nothing is under way yet, and nothing is asked.
    LoadChosenSet(name);
  } else {
    presenter_.ClearScreen();
  }
  // The session is told whether the screen was left empty, whether by a load that showed nothing
  // or by the clear above.
  ShellEffects next = session_.FileArgumentOpened(presenter_.screen_view()->screen().text.empty());
  // Appended, not played: this runs inside RunShell's loop, which plays them next.
  for (ShellEffect& effect : next) shell_queue_.push_back(std::move(effect));
}

// ---------------------------------------------------------------------------------------------
// The engine's effects

void TutorPlayer::SetTitleText(const std::string& text) {
  presenter_.SetTitleText(text);
}

void TutorPlayer::SetBusy(bool busy) {
  presenter_.SetBusy(busy);
}

void TutorPlayer::ClearScreen() {
  presenter_.ClearScreen();
}

void TutorPlayer::ShowScreen(const Screen& screen) {
  presenter_.ShowScreen(screen);
  // The text read is the one the screen view holds after showing, not taken from the argument.
  ReadAloud(presenter_.screen_view()->screen().text);
}

void TutorPlayer::ReadAloud(const std::string& text) {
  AuditoryState& auditory = session_.auditory();
  auditory.screen_message = text;
  if (auditory.automatic_reading) services_.speech.Speak(text);
}

void TutorPlayer::SpeakForced(const std::string& text) {
  AuditoryState& auditory = session_.auditory();
  bool was_forced = auditory.forced;
  auditory.forced = true;
  services_.speech.Speak(text);
  // The previous value is restored rather than set to false, so a forced call nested in another
  // leaves the outer one's flag on.
  auditory.forced = was_forced;
}

void TutorPlayer::ShowStartScreen(const std::string& text) {
  presenter_.ShowStartScreen(text);
}

void TutorPlayer::ShowMessage(const std::string& text) {
  // The box waits for its OK: in auditory mode its text is read first.
  if (session_.auditory().automatic_reading) services_.speech.Speak(text);
  services_.messages.ShowMessage(&window_, text);
}

void TutorPlayer::WrongAnswer() {
  presenter_.ShowWrongCursor();
  emit wrongAnswerShown();
}

void TutorPlayer::OpenReference(const ReferenceAction& reference) {
  QString target = platform::ToQString(reference.target);
  switch (reference.kind) {
    case ReferenceAction::Kind::kNone:
      break;
    case ReferenceAction::Kind::kBrowser:
      services_.urls.Open(QUrl(target));
      break;
    case ReferenceAction::Kind::kDocument:
      services_.urls.Open(QUrl::fromLocalFile(target));
      break;
    case ReferenceAction::Kind::kPicture:
      presenter_.ShowPicture(target);
      break;
  }
}

void TutorPlayer::SetPictureFolder(const std::string& folder) {
  // An empty folder changes nothing.
  if (!folder.empty()) presenter_.PlaceBesidePictures();
}

void TutorPlayer::ReadingsMenuChanged() {
  menus_.RebuildReadings();
}

void TutorPlayer::NewRandomColours() {
  // Colours are applied only when the session reports that a new pair was drawn.
  if (session_.DrawRandomColours()) presenter_.ApplyColours();
}

void TutorPlayer::ShowBanner() {
  presenter_.DrawTitle();
}

bool TutorPlayer::RecordScore(const ScoreRecordRequest& record) {
  DiskScoreFileSystem files;
  // The player itself serves as the recorder's alerts, giving it ShowMessage and Beep.
  return AppendScoreRecord(session_.data_folder(), record.last_name, record.first_name,
                           record.exercise, record.score, session_.options().error_sounds,
                           {files, *this, session_.random()});
}

void TutorPlayer::InvertColours() {
  presenter_.InvertColours();
}

bool TutorPlayer::PlayCompletionMusic() {
  // Without a music function set, reports that no music plays.
  return completion_music_ ? completion_music_() : false;
}

void TutorPlayer::RestoreFont() {
  presenter_.RestoreFont();
}

void TutorPlayer::ShowCompletionMessage(const ScoreRecordRequest& record, bool music_playing) {
  ShowMessage(CompletionMessage(record.first_name, record.last_name, record.exercise, record.score,
                                session_.start().portable, music_playing));
}

void TutorPlayer::MergeScoreFiles() {
  Play(session_.MergeScoreFiles());
}

std::int64_t TutorPlayer::NowMilliseconds() {
  return clock_.elapsed();
}

void TutorPlayer::ScheduleResume(int milliseconds) {
  // With this as the context object, the resume does not run once the player has been destroyed.
  QTimer::singleShot(milliseconds, this, [this] { engine_.Resume(); });
}

void TutorPlayer::Beep() {
  QApplication::beep();
}

}  // namespace mx::ui
