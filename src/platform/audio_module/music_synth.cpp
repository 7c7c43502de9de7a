#include "platform/audio_module/music_synth.h"

#include <fluidsynth.h>

#include <QByteArray>
#include <QtGlobal>

namespace mx::platform {

namespace {

// FluidSynth reports to the console by default; the tutor plays on silently when music fails,
// so only real errors are passed on, as Qt warnings.
void LogError(int, const char* message, void*) {
  qWarning("FluidSynth: %s", message);
}

void QuietenFluidSynth() {
  static const bool done = [] {
    fluid_set_log_function(FLUID_PANIC, LogError, nullptr);
    fluid_set_log_function(FLUID_ERR, LogError, nullptr);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    return true;
  }();
  (void)done;
}

// The output drivers tried in turn; the platform's default comes last.
const char* const kDrivers[] = {
#if defined(Q_OS_LINUX)
    "pulseaudio", "pipewire", "alsa",
#endif
    nullptr};

}  // namespace

MusicSynth::MusicSynth(QString soundfont) : soundfont_(std::move(soundfont)) {}

MusicSynth::~MusicSynth() {
  if (loading_.valid()) loading_.wait();
  Stop();
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  if (settings_ != nullptr) delete_fluid_settings(settings_);
}

bool MusicSynth::Load() {
  if (soundfont_.isEmpty()) return false;
  settings_ = new_fluid_settings();
  if (settings_ == nullptr) return false;
  fluid_settings_setnum(settings_, "synth.sample-rate", 44100.0);
  synth_ = new_fluid_synth(settings_);
  if (synth_ == nullptr) return false;
  if (fluid_synth_sfload(synth_, soundfont_.toLocal8Bit().constData(), 1) == FLUID_FAILED) {
    delete_fluid_synth(synth_);
    synth_ = nullptr;
    return false;
  }
  return true;
}

void MusicSynth::Prepare() {
  if (loading_.valid() || ready_) return;
  QuietenFluidSynth();
  // Reading the soundfont takes a few tens of milliseconds: the window goes on meanwhile.
  loading_ = std::async(std::launch::async, [this] { return Load(); });
}

bool MusicSynth::EnsureSynth() {
  Prepare();
  if (loading_.valid()) {
    ready_ = loading_.get();
    if (ready_) fluid_synth_set_gain(synth_, static_cast<float>(gain_));
  }
  return ready_;
}

void MusicSynth::Play(std::string_view midi_file) {
  Stop();
  if (!EnsureSynth() || midi_file.empty()) return;
  // Programs and controllers of the last piece must not colour this one.
  fluid_synth_system_reset(synth_);
  player_ = new_fluid_player(synth_);
  if (player_ == nullptr) return;
  if (fluid_player_add_mem(player_, midi_file.data(), midi_file.size()) != FLUID_OK ||
      fluid_player_play(player_) != FLUID_OK) {
    Stop();
    return;
  }
  for (const char* driver : kDrivers) {
    if (driver != nullptr) fluid_settings_setstr(settings_, "audio.driver", driver);
    driver_ = new_fluid_audio_driver(settings_, synth_);
    if (driver_ != nullptr || driver == nullptr) break;
  }
  if (driver_ == nullptr) Stop();
}

void MusicSynth::Stop() {
  // The output goes first, so nothing renders while the player is taken down.
  if (driver_ != nullptr) {
    delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
  }
  if (player_ != nullptr) {
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
  }
  if (ready_) fluid_synth_all_sounds_off(synth_, -1);
}

bool MusicSynth::Playing() const {
  return player_ != nullptr && driver_ != nullptr &&
         fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
}

bool MusicSynth::Finished() const {
  return player_ != nullptr && fluid_player_get_status(player_) == FLUID_PLAYER_DONE &&
         fluid_synth_get_active_voice_count(synth_) == 0;
}

void MusicSynth::SetGain(double gain) {
  gain_ = gain;
  if (ready_) fluid_synth_set_gain(synth_, static_cast<float>(gain));
}

}  // namespace mx::platform
