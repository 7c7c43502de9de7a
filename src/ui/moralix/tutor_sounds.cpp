/*
 * Plays the tutor's sounds through the platform audio output. Effects and music pieces are drawn
 * by letter, and missing resources stay silent. The volume is read from the settings once, applied
 * to the output and written back after changes through a single-shot timer. Volume changes are
 * shown through the override display when one is set, otherwise through the main display. The
 * desktop's volume control is started from the first program found that launches.
 */
#include "ui/moralix/tutor_sounds.h"

#include <algorithm>

#include "content/builtin_resources.h"
#include "platform/audio.h"
#include "platform/services.h"

namespace mx::ui {

TutorSounds::TutorSounds(platform::AudioOutput& audio, platform::ProgramLauncher& launcher,
                         Random& random, Settings& settings)
    : audio_(audio), launcher_(launcher), random_(random), settings_(settings) {
  // A missing setting reads as kMaxVolume. A stored value outside 0..kMaxVolume is pulled to the
  // nearest end, so -5 becomes 0.
  volume_ = std::clamp(settings_.ReadSettingInt(key::kVolume, kMaxVolume), 0, kMaxVolume);
  audio_.SetVolume(volume_);
  save_volume_.setSingleShot(true);
  // Each SetVolume restarts the timer, so the setting is written 700 ms after the last step of a
  // run.
  save_volume_.setInterval(700);
  connect(&save_volume_, &QTimer::timeout, this,
          [this] { settings_.WriteSetting(key::kVolume, volume_); });
}

TutorSounds::~TutorSounds() {
  // A write still pending at destruction is done now, so the last change is kept.
  if (save_volume_.isActive()) settings_.WriteSetting(key::kVolume, volume_);
}

void TutorSounds::PlayEffect() {
  char letter = effects_.Next(random_);
  // A missing resource plays nothing.
  if (auto wave = SoundResources().Find(kEffectResourceType, SoundResourceName(letter))) {
    audio_.PlayEffect(*wave);
  }
}

void TutorSounds::PlayMusic() {
  StopMusic();
  char letter = music_.Next(random_);
  if (auto midi = SoundResources().Find(kMusicResourceType, SoundResourceName(letter))) {
    audio_.PlayMusic(*midi);
  }
}

void TutorSounds::StopMusic() {
  audio_.StopMusic();
}

bool TutorSounds::MusicPlaying() const {
  return audio_.MusicPlaying();
}

void TutorSounds::Prepare() {
  audio_.Prepare();
}

void TutorSounds::SetVolume(int volume) {
  volume_ = volume;
  audio_.SetVolume(volume_);
  save_volume_.start();
  // The override wins while set. With neither set, nothing is shown.
  const auto& display = override_ ? override_ : display_;
  if (display) display(VolumeTitle(volume_));
}

void TutorSounds::VolumeUp() {
  SetVolume(mx::VolumeUp(volume_));
}

void TutorSounds::VolumeDown() {
  SetVolume(mx::VolumeDown(volume_));
}

void TutorSounds::SetVolumeDisplay(std::function<void(const std::string&)> display) {
  display_ = std::move(display);
}

void TutorSounds::OverrideVolumeDisplay(std::function<void(const std::string&)> display) {
  override_ = std::move(display);
}

bool TutorSounds::OpenVolumeControl() {
  for (const ProgramCall& call : VolumeControlPrograms()) {
    QString path = platform::FindProgram(QString::fromStdString(call.program));
    if (path.isEmpty()) continue;
    QStringList arguments;
    for (const std::string& argument : call.arguments) {
      arguments << QString::fromStdString(argument);
    }
    // A program that fails to start lets the next one be tried.
    if (launcher_.Start(path, arguments, QString())) return true;
  }
  return false;
}

}  // namespace mx::ui
