// Auditory mode heard: the tutor's voice recorded from a private PulseAudio null sink, spoken by
// a private speech-dispatcher. Speech starts within a second of the start and of an answer, and
// stops when a dialog closes.
#include <memory>

#include "platform/speech.h"
#include "pulse_sandbox.h"
#include "speech_sandbox.h"
#include "tutor_fixture.h"
#include "tutoring/auditory.h"
#include "ui/moralix/main_window.h"

namespace mx::testing {

namespace {

constexpr double kVoiceLevel = 0.005;  // speech peaks far above this; a silent sink is 0

// Seconds from sample `from` to the first sample of speech; -1 when none came within `seconds`.
double SecondsToSpeech(const PulseSandbox& pulse, std::size_t from, double seconds) {
  std::vector<std::int16_t> samples = pulse.RecordUntil(from, seconds);
  std::size_t first = FirstAbove(samples, kVoiceLevel, from);
  if (first >= samples.size()) return -1;
  return static_cast<double>(first - from) / static_cast<double>(kSamplesPerSecond);
}

}  // namespace

class SpeechOutputTest : public QObject {
  Q_OBJECT

 private slots:
  void TheTutorSpeaksAtTheStartAndAfterAnAnswerAndStopsWithADialog() {
    if (!SpeechSandbox::Installed()) QSKIP("speech-dispatcher is not installed");
    PulseSandbox pulse;
    QVERIFY2(pulse.ok(), qPrintable(pulse.error()));
    SpeechSandbox dispatcher(pulse.environment());
    QVERIFY2(dispatcher.ok(), qPrintable(dispatcher.error()));
    QVERIFY(pulse.StartRecording());

    qputenv("MORALIX_SPEECH_ENGINE", "speechd");
    std::unique_ptr<platform::SpeechEngine> engine = platform::MakeQtSpeechEngine();
    QCOMPARE(engine->EngineName(), QStringLiteral("speechd"));
    platform::VoiceSpeech voice(*engine);
    TutorFixture fixture;
    voice.SetAudible([&fixture] { return VoiceAudible(fixture.window().session().auditory()); });
    fixture.speech_output = &voice;
    fixture.ready_settings = {"Audhelp=1"};

    // The instructions at the end of the start-up.
    fixture.OpenReady();
    double started = SecondsToSpeech(pulse, pulse.RecordedCount(), 2.0);
    QVERIFY2(started >= 0 && started < 1.0, qPrintable(QString::number(started)));

    // A dialog closing stops the speech: silence within a moment, and it stays.
    auto silence_after_a_dialog = [&] {
      if (!TutorFixture::WaitActive(&fixture.window())) return false;
      QTest::keyClick(fixture.window().screen_view(), Qt::Key_1, Qt::AltModifier);
      if (!QTest::qWaitFor([&] { return fixture.DialogOnShow() != nullptr; }, 3000)) return false;
      QTest::keyClick(fixture.DialogOnShow(), Qt::Key_Escape);
      if (!QTest::qWaitFor([&] { return fixture.DialogOnShow() == nullptr; }, 3000)) return false;
      std::size_t closed = pulse.RecordedCount();
      std::vector<std::int16_t> after = pulse.RecordUntil(closed, 1.0);
      std::size_t quiet_from = closed + kSamplesPerSecond * 3 / 10;
      return !after.empty() && Rms(after, quiet_from, closed + kSamplesPerSecond) < kVoiceLevel / 5;
    };
    QVERIFY2(silence_after_a_dialog(), "the speech went on after the dialog closed");

    // The set's first problem, then quiet again, then an answer: its feedback is read.
    QVERIFY(fixture.Drop({fixture.WriteSet("SMALL", kSmallSet)}));
    fixture.Type("00");
    QVERIFY(fixture.window().session().run().problem_shown());
    QVERIFY2(silence_after_a_dialog(), "the speech went on after the dialog closed");
    std::size_t answered = pulse.RecordedCount();
    int right = fixture.window().session().run().right_position();
    fixture.Type(std::string(1, static_cast<char>('0' + right)));
    double feedback = SecondsToSpeech(pulse, answered, 2.0);
    QVERIFY2(feedback >= 0 && feedback < 1.0, qPrintable(QString::number(feedback)));
    engine->Stop();
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::SpeechOutputTest)
#include "speech_output_test.moc"
