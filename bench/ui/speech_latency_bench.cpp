// How soon a new screen is heard in auditory mode: from the key that changes the screen to the
// first sound of its reading in the recording of a private PulseAudio server's null sink, spoken
// by a private speech-dispatcher (the engine the tutor uses).
//
// Before each key the voice is stopped and the sink left quiet; just as a new block of the
// recording has arrived, the key is typed (a right answer, whose feedback is read). The recording
// reaches the file a little after the sink mixed it (about one 10 ms block), so the figure is an
// upper bound. Goal: 300 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/speech.h"
#include "pulse_sandbox.h"
#include "sink_waits.h"
#include "sound_steps.h"
#include "speech_sandbox.h"
#include "tutor_fixture.h"
#include "tutoring/auditory.h"
#include "ui/moralix/main_window.h"

namespace mx::bench {
namespace {

using testing::FirstAbove;
using testing::kSamplesPerSecond;
using testing::PulseSandbox;

// The small set at its first problem, once the screen shows it.
bool OpenAtAProblem(testing::TutorFixture& fixture) {
  testing::OpenSmallSet(fixture);
  return QTest::qWaitFor([&] { return fixture.ActionShowing(testing::kSmallSetRight) > 0; }, 5000);
}

bool AwaitsAnswer(testing::TutorFixture& fixture) {
  return fixture.ActionShowing(testing::kSmallSetRight) > 0 && !fixture.OffersNext();
}

// The right answer to the next problem (the set again once it is over): its feedback is the new
// screen that is read.
std::string NextScreenKey(testing::TutorFixture& fixture) {
  if (!AwaitsAnswer(fixture)) {
    fixture.Type("0");
    if (!AwaitsAnswer(fixture)) (void)OpenAtAProblem(fixture);
  }
  return std::to_string(fixture.ActionShowing(testing::kSmallSetRight));
}

// Milliseconds from a screen-changing key to the first sound of its reading; negative when
// none was heard.
double KeyToSpeech(PulseSandbox& sandbox, testing::TutorFixture& fixture,
                   platform::SpeechEngine& engine) {
  std::string key = NextScreenKey(fixture);
  engine.Stop();
  if (!WaitForQuiet(sandbox)) return -1;
  std::size_t typed = NextBlock(sandbox);
  fixture.Type(key);
  std::vector<std::int16_t> samples = sandbox.RecordUntil(typed, 1.5);
  std::size_t sound = FirstAbove(samples, kSilence, typed);
  if (sound >= samples.size()) return -1;
  return 1000.0 * static_cast<double>(sound - typed) / kSamplesPerSecond;
}

void BM_NewScreenToFirstSpeech(benchmark::State& state, const char* engine_name) {
  // Only speech-dispatcher is measured: the flite engine of Qt 6.4 is not used (see
  // platform/qt_speech_engine.cpp).
  PulseSandbox sandbox;
  if (!sandbox.ok() || !sandbox.StartRecording()) {
    state.SkipWithError("no PulseAudio server");
    return;
  }
  std::unique_ptr<testing::SpeechSandbox> dispatcher;
  if (std::string(engine_name) == "speechd") {
    if (!testing::SpeechSandbox::Installed()) {
      state.SkipWithError("speech-dispatcher is not installed");
      return;
    }
    dispatcher = std::make_unique<testing::SpeechSandbox>(sandbox.environment());
    if (!dispatcher->ok()) {
      state.SkipWithError("speech-dispatcher did not start");
      return;
    }
  }
  qputenv("MORALIX_SPEECH_ENGINE", engine_name);
  std::unique_ptr<platform::SpeechEngine> engine = platform::MakeQtSpeechEngine();
  if (engine->EngineName().isEmpty()) {
    state.SkipWithError("the engine is not installed");
    return;
  }
  platform::VoiceSpeech voice(*engine);
  testing::TutorFixture fixture;
  voice.SetAudible([&fixture] { return VoiceAudible(fixture.window().session().auditory()); });
  fixture.speech_output = &voice;
  testing::OpenWith(fixture, {"Audhelp=1"});
  if (!OpenAtAProblem(fixture)) {
    state.SkipWithError("the set did not open");
    return;
  }

  double worst = 0;
  for (auto _ : state) {
    double latency = KeyToSpeech(sandbox, fixture, *engine);
    if (latency < 0) {
      state.SkipWithError("the new screen was not heard");
      return;
    }
    worst = std::max(worst, latency);
    state.SetIterationTime(latency / 1000.0);
  }
  state.counters["worst_ms"] = worst;
  engine->Stop();
}
BENCHMARK_CAPTURE(BM_NewScreenToFirstSpeech, speechd, "speechd")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mx::bench
