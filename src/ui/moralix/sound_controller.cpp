/*
 * Connects the sound service to the tutor's events and commands. The controller owns a TutorSounds
 * instance, and its constructor wires player signals, menu opening and screen clicks to effects,
 * music and music stops. Each handler reads the session's options at the moment it runs, so a
 * choice stored from the Sound Effects dialog applies at once without reconnecting. Store writes
 * the chosen options to the settings and to the session, refreshes the menu texts and loads the
 * sound output if any option needs it.
 */
#include "ui/moralix/sound_controller.h"

#include <QMainWindow>
#include <QTimer>

#include "ui/moralix/command_registry.h"
#include "ui/moralix/menu_bar.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/sounds_dialog.h"
#include "ui/moralix/tutor_dialog_host.h"
#include "ui/moralix/tutor_player.h"
#include "ui/moralix/tutor_sounds.h"
#include "ui/moralix/volume_gestures.h"

namespace mx::ui {

namespace {

// How long after the start the sound output is loaded when a sound option is on: well after
// the first paint, and long before a student can have answered wrongly.
constexpr int kPrepareDelay = 1500;

}  // namespace

SoundController::SoundController(TutorContext& context)
    : FeatureController(context),
      sounds_(std::make_unique<TutorSounds>(context.services.audio, context.services.programs,
                                            context.session.random(), context.session.settings())) {
  sounds_->SetVolumeDisplay(
      [&presenter = context.presenter](const std::string& text) { presenter.SetTitleText(text); });
  new VolumeGestures(&context.window, *sounds_);

  TutorPlayer& player = context.player;
  connect(&player, &TutorPlayer::wrongAnswerShown, this, [this] {
    if (options().error_sounds) sounds_->PlayEffect();
  });
  // The player is told whether music actually started, not just whether the option is on.
  player.SetCompletionMusic([this] {
    if (!options().finish_music) return false;
    sounds_->PlayMusic();
    return sounds_->MusicPlaying();
  });
  connect(&player, &TutorPlayer::lastUserQuestionOpened, this, [this] {
    // The greeting music plays only once the session knows who the student is.
    if (options().start_music && this->context().session.identity().known()) {
      sounds_->PlayMusic();
    }
  });
  connect(&player, &TutorPlayer::lastUserQuestionClosed, this,
          [this] { StopMusicFor(MusicStop::kLastUserDialogClosed); });
  connect(&player, &TutorPlayer::startupFinished, this,
          [this] { QTimer::singleShot(kPrepareDelay, this, [this] { PrepareWhenWanted(); }); });
  connect(&context.menus, &MenuBar::menuOpened, this,
          [this] { StopMusicFor(MusicStop::kMenuOpened); });
  connect(context.presenter.screen_view(), &ScreenView::clicked, this,
          [this] { StopMusicFor(MusicStop::kScreenClicked); });
}

SoundController::~SoundController() {
  // Music still playing ends with the window.
  sounds_->StopMusic();
}

void SoundController::Register(CommandRegistry& commands) {
  // The menu command passes no callback, so focus returns to the screen afterwards. The first
  // run's step passes its done callback instead.
  commands.Handle(command::kSounds, [this] { OpenSoundsDialog(nullptr); });
  commands.HandleStep(StartupStep::kSoundEffects,
                      [this](std::function<void()> done) { OpenSoundsDialog(std::move(done)); });
  commands.Handle(command::kVolumeControl, [this] { OpenVolumeControl(); });
  commands.Handle(command::kSofter, [this] { sounds_->VolumeDown(); });
  commands.Handle(command::kLouder, [this] { sounds_->VolumeUp(); });
}

SoundOptions SoundController::options() const {
  return SoundOptionsOf(context().session.options());
}

void SoundController::StopMusicFor(MusicStop moment) {
  // StopsMusic decides, from the current options, whether this moment ends the music.
  if (StopsMusic(moment, options())) sounds_->StopMusic();
}

void SoundController::OpenSoundsDialog(std::function<void()> done) {
  TutorSession& session = context().session;
  auto* dialog = new SoundsDialog(context().dialogs, *sounds_, options(),
                                  session.start().arguments.mac_wrapper, &context().window);
  OpenDialog<SoundsDialog>(dialog,
                           [this, done = std::move(done)](SoundsDialog& closed, int result) {
                             // The options are stored only on OK. Cancel keeps the old ones, but
                             // done still runs.
                             if (result == QDialog::Accepted) Store(closed.chosen());
                             if (done) {
                               done();
                             } else {
                               context().presenter.FocusScreen();
                             }
                           });
}

void SoundController::Store(const SoundOptions& chosen) {
  TutorSession& session = context().session;
  // Writes each key and value that SoundOptionWrites derives from the stored options and the new
  // choice. After that the in-memory options and menus are brought up to date.
  for (const auto& [key, value] :
       SoundOptionWrites(StoredSoundOptions(session.settings()), chosen)) {
    session.settings().WriteSetting(key, value);
  }
  SetSoundOptions(session.options(), chosen);
  context().menus.RefreshTexts();
  PrepareWhenWanted();
}

void SoundController::OpenVolumeControl() {
  if (!sounds_->OpenVolumeControl()) {
    context().services.messages.ShowMessage(&context().window,
                                            std::string(kNoVolumeControlMessage));
  }
}

void SoundController::PrepareWhenWanted() {
  SoundOptions wanted = options();
  // Loads the sound output only when at least one of the three options is on.
  if (wanted.error_sounds || wanted.finish_music || wanted.start_music) sounds_->Prepare();
}

}  // namespace mx::ui
