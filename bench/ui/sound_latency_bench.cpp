// How soon the wrong-answer effect is heard: from the key that gives a wrong answer to the first
// sound in the recording of a private PulseAudio server's null sink.
//
// The recording runs in step with the clock (a silent stream keeps the sink running). Just as a
// new block of the recording has arrived, the answer is typed; the time is the number of samples
// from there to the first sample above silence. The recording reaches the file a little after
// the sink mixed it, so the figure is an upper bound: it includes that delay (about one 10 ms
// block). On a sound card the card's own buffer comes on top; the effect asks the sound server
// for 40 ms of buffering.
//
// "cold_ms" is the first wrong answer right after the start, when the sound output is loaded
// by that answer itself; normally it has been loaded in the background by then.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "platform/audio.h"
#include "pulse_sandbox.h"
#include "sink_waits.h"
#include "sound_steps.h"
#include "tutor_fixture.h"

namespace mx::bench {
namespace {

using testing::FirstAbove;
using testing::kSamplesPerSecond;
using testing::PulseSandbox;

// Milliseconds from a wrong answer to its first sound; negative when none was heard.
double AnswerToSound(PulseSandbox& sandbox, testing::TutorFixture& fixture,
                     const std::string& wrong) {
  if (!WaitForQuiet(sandbox)) return -1;
  std::size_t answered = NextBlock(sandbox);
  fixture.Type(wrong);
  std::vector<std::int16_t> samples = sandbox.RecordUntil(answered, 0.5);
  std::size_t sound = FirstAbove(samples, kSilence, answered);
  if (sound >= samples.size()) return -1;
  return 1000.0 * static_cast<double>(sound - answered) / kSamplesPerSecond;
}

void BM_WrongAnswerToFirstSound(benchmark::State& state) {
  PulseSandbox sandbox;
  if (!sandbox.ok() || !sandbox.StartRecording()) {
    state.SkipWithError("no PulseAudio server");
    return;
  }
  platform::LazyAudioOutput output;
  testing::TutorFixture fixture;
  fixture.audio_output = &output;
  testing::OpenWith(fixture, {"Noisy=1"});
  testing::OpenSmallSet(fixture);
  std::string wrong = testing::WrongDigit(fixture);

  double cold = AnswerToSound(sandbox, fixture, wrong);
  double worst = 0;
  for (auto _ : state) {
    double latency = AnswerToSound(sandbox, fixture, wrong);
    if (latency < 0) {
      state.SkipWithError("the wrong answer was not heard");
      return;
    }
    worst = std::max(worst, latency);
    state.SetIterationTime(latency / 1000.0);
  }
  state.counters["cold_ms"] = cold;
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_WrongAnswerToFirstSound)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mx::bench
