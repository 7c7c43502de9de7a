#include "platform/audio_module/effect_sink.h"

#include <QAudioSink>
#include <QMediaDevices>

#include "shell/wave_file.h"

namespace mx::platform {

namespace {

QAudioFormat EffectFormat(int sample_rate, int channels, int bits) {
  QAudioFormat format;
  format.setSampleRate(sample_rate);
  format.setChannelCount(channels);
  format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  return format;
}

// The sound system's buffer ahead of what is heard: short, so that an effect is heard soon
// after it is asked for. The whole effect is handed over at once, so the buffer never runs dry
// however busy the window is.
constexpr int kLatencyMilliseconds = 40;

}  // namespace

EffectSink::EffectSink() {
  // The stream is closed once the effect has been heard, in case the sound system does not say
  // so itself.
  close_timer_.setSingleShot(true);
  connect(&close_timer_, &QTimer::timeout, this, [this] {
    if (sink_) sink_->stop();
  });
}

EffectSink::~EffectSink() {
  if (sink_) sink_->stop();
}

void EffectSink::OpenSink(const QAudioFormat& format) {
  if (sink_ && sink_->format() == format) {
    sink_->stop();  // an effect still sounding is cut off
    return;
  }
  sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
  sink_->setBufferSize(format.bytesForDuration(kLatencyMilliseconds * 1000));
  // Idle once everything handed over has been played: the stream is closed, the sink object
  // stays for the next effect of the same format.
  connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::IdleState && handed_over_ && sink_->error() == QAudio::NoError) {
      sink_->stop();
    }
  });
}

void EffectSink::Play(std::string_view wave_file) {
  std::optional<WaveFile> wave = ParseWaveFile(wave_file);
  if (!wave || wave->samples.empty()) return;
  OpenSink(EffectFormat(wave->sample_rate, wave->channels, wave->bits_per_sample));
  // The volume is applied as the samples are handed over, so it is set first.
  sink_->setVolume(volume_);
  handed_over_ = false;  // the sink is idle until it has been given the samples
  QIODevice* stream = sink_->start();
  if (stream == nullptr) return;  // no sound device: silence
  stream->write(wave->samples.data(), static_cast<qint64>(wave->samples.size()));
  handed_over_ = true;
  close_timer_.start(static_cast<int>(wave->seconds() * 1000) + 1000);
}

void EffectSink::SetVolume(double linear) {
  volume_ = linear;
}

void EffectSink::Prepare() {
  // Connects to the sound system (the first connection takes a while) for the effects' format.
  if (!sink_) OpenSink(EffectFormat(22050, 1, 16));
}

}  // namespace mx::platform
