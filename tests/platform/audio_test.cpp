// The real sound output, heard through a private PulseAudio server's null sink.
#include <QTest>
#include <memory>

#include "content/builtin_resources.h"
#include "platform/audio.h"
#include "pulse_sandbox.h"

namespace mx::platform {

using testing::FirstAbove;
using testing::kSamplesPerSecond;
using testing::Rms;

namespace {

// Quieter than any sound (the effects are made about 16 dB below full scale, the music about
// 21 dB), louder than a sink that plays nothing.
constexpr double kSilence = 0.001;

std::string_view Effect(const char* name) {
  return *SoundResources().Find("WAVE", name);
}

std::string_view Piece(const char* name) {
  return *SoundResources().Find("MIDI", name);
}

// The level of half a second of sound from where it begins after `from`.
double SoundLevel(const std::vector<std::int16_t>& samples, std::size_t from) {
  std::size_t begins = FirstAbove(samples, kSilence, from);
  return Rms(samples, begins, begins + kSamplesPerSecond / 2);
}

}  // namespace

class AudioTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::PulseSandbox> sandbox_;

  std::vector<std::int16_t> RecordUntil(std::size_t from, double seconds) {
    return sandbox_->RecordUntil(from, seconds);
  }

 private slots:
  void initTestCase() {
    sandbox_ = std::make_unique<testing::PulseSandbox>();
    QVERIFY2(sandbox_->ok(), qPrintable(sandbox_->error()));
  }

  void cleanupTestCase() { sandbox_.reset(); }

  void init() { QVERIFY(sandbox_->StartRecording()); }
  void cleanup() { sandbox_->StopRecording(); }

  void LoadsOnlyWhenASoundIsWanted() {
    LazyAudioOutput output;
    QVERIFY(!output.loaded());
    output.StopMusic();  // nothing to stop: does not load
    output.SetVolume(1000);
    QVERIFY(!output.loaded());
    QVERIFY(!output.MusicPlaying());
    output.Prepare();
    QVERIFY2(output.loaded(), "the module mx_audio was not found beside the test");
  }

  void AnEffectSoundsAtTheVolumeSet() {
    LazyAudioOutput output;
    output.SetVolume(0);
    std::size_t start = sandbox_->Recorded().size();
    output.PlayEffect(Effect("C"));  // the buzzer: sound from its first to its last sample
    std::vector<std::int16_t> muted = RecordUntil(start, 1.0);
    QVERIFY(!muted.empty());
    QVERIFY2(Rms(muted, start) < kSilence, "volume 0 still sounds");

    output.SetVolume(65535);
    start = sandbox_->Recorded().size();
    output.PlayEffect(Effect("C"));
    std::vector<std::int16_t> loud = RecordUntil(start, 1.0);
    QVERIFY(!loud.empty());
    double full = SoundLevel(loud, start);
    QVERIFY2(full > 0.1, qPrintable(QString::number(full)));
    // The effect lasts 0.6 s; afterwards the sink is quiet again.
    std::size_t sound = FirstAbove(loud, kSilence, start);
    QVERIFY(Rms(loud, sound + kSamplesPerSecond * 7 / 10) < kSilence);

    output.SetVolume(65535 / 4);
    start = sandbox_->Recorded().size();
    output.PlayEffect(Effect("C"));
    double ratio = SoundLevel(RecordUntil(start, 1.0), start) / full;
    QVERIFY2(ratio > 0.2 && ratio < 0.3, qPrintable(QString::number(ratio)));
  }

  void MusicPlaysUntilStopped() {
    LazyAudioOutput output;
    output.PlayMusic(Piece("A"));
    QVERIFY(output.MusicPlaying());
    std::size_t start = sandbox_->Recorded().size();
    std::vector<std::int16_t> playing = RecordUntil(start, 1.5);
    QVERIFY(!playing.empty());
    QVERIFY(Rms(playing, start + kSamplesPerSecond / 2) > 0.02);
    QCOMPARE(sandbox_->PlayingStreams(), 1);

    output.StopMusic();
    QVERIFY(!output.MusicPlaying());
    std::size_t stopped = sandbox_->Recorded().size();
    std::vector<std::int16_t> after = RecordUntil(stopped, 1.0);
    QVERIFY(!after.empty());
    QVERIFY(Rms(after, stopped + kSamplesPerSecond / 5) < kSilence);
    QCOMPARE(sandbox_->PlayingStreams(), 0);  // the output is closed, not left running silent
  }

  void MusicStillPlayingAtTheEndLeavesNothing() {
    auto output = std::make_unique<LazyAudioOutput>();
    output->PlayMusic(Piece("A"));
    std::size_t start = sandbox_->Recorded().size();
    QVERIFY(Rms(RecordUntil(start, 1.0), start + kSamplesPerSecond / 2) > 0.02);
    output.reset();
    std::size_t ended = sandbox_->Recorded().size();
    std::vector<std::int16_t> after = RecordUntil(ended, 1.0);
    QVERIFY(!after.empty());
    QVERIFY(Rms(after, ended + kSamplesPerSecond / 5) < kSilence);
    QCOMPARE(sandbox_->PlayingStreams(), 0);
  }
};

}  // namespace mx::platform

QTEST_GUILESS_MAIN(mx::platform::AudioTest)
#include "audio_test.moc"
