// The module mx_audio: the tutor's real sound output, loaded by LazyAudioOutput on first use.
#include <QTimer>
#include <algorithm>

#include "platform/audio.h"
#include "platform/audio_module/effect_sink.h"
#include "platform/audio_module/music_synth.h"
#include "shell/sounds.h"

namespace mx::platform {

namespace {

class ModuleAudioOutput : public AudioOutput {
 public:
  explicit ModuleAudioOutput(QString soundfont) : music_(std::move(soundfont)) {
    // A finished piece keeps the output open with silence until it is closed here.
    finish_check_.setInterval(500);
    QObject::connect(&finish_check_, &QTimer::timeout, [this] {
      if (music_.Finished()) StopMusic();
    });
  }

  void PlayEffect(std::string_view wave_file) override { effects_.Play(wave_file); }

  void PlayMusic(std::string_view midi_file) override {
    music_.Play(midi_file);
    finish_check_.start();
  }

  void StopMusic() override {
    finish_check_.stop();
    music_.Stop();
  }

  bool MusicPlaying() const override { return music_.Playing(); }

  void SetVolume(int volume) override {
    double linear = std::clamp(volume, 0, 65535) / 65535.0;
    effects_.SetVolume(linear);
    music_.SetGain(kMusicGain * linear);
  }

  void Prepare() override {
    effects_.Prepare();
    music_.Prepare();
  }

 private:
  EffectSink effects_;
  MusicSynth music_;
  QTimer finish_check_;
};

}  // namespace

}  // namespace mx::platform

extern "C" Q_DECL_EXPORT mx::platform::AudioOutput* MxCreateAudioOutput(const char* soundfont) {
  return new mx::platform::ModuleAudioOutput(QString::fromUtf8(soundfont));
}
