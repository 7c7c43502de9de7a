// What the tutor's window plays, heard through a private PulseAudio server's null sink: the
// effect of a wrong answer, the completion music, and the music ending when a menu opens.
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <memory>

#include "common/text.h"
#include "content/builtin_resources.h"
#include "platform/audio.h"
#include "pulse_sandbox.h"
#include "sound_steps.h"
#include "tutor_fixture.h"

namespace mx::testing {

namespace {

constexpr double kSilence = 0.001;  // well below any sound, above a sink that plays nothing

}  // namespace

class SoundOutputTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<PulseSandbox> sandbox_;

  std::vector<std::int16_t> RecordUntil(std::size_t from, double seconds) {
    return sandbox_->RecordUntil(from, seconds);
  }

 private slots:
  void initTestCase() {
    sandbox_ = std::make_unique<PulseSandbox>();
    QVERIFY2(sandbox_->ok(), qPrintable(sandbox_->error()));
    QVERIFY(sandbox_->StartRecording());
  }

  void cleanupTestCase() { sandbox_.reset(); }

  void AWrongAnswerAndACompletionAreHeard() {
    platform::LazyAudioOutput output;
    auto owned = std::make_unique<TutorFixture>();
    TutorFixture& fixture = *owned;
    fixture.audio_output = &output;
    ui::MainWindow& window = OpenWith(fixture, {"Noisy=1", "Music1=1"});
    OpenSmallSet(fixture);

    std::size_t answered = sandbox_->Recorded().size();
    fixture.Type(WrongDigit(fixture));
    std::vector<std::int16_t> effect = RecordUntil(answered, 1.0);
    QVERIFY(!effect.empty());
    QVERIFY2(Rms(effect, answered) > 0.02, "the wrong answer played no sound");

    QVERIFY(Complete(fixture));
    QVERIFY(output.MusicPlaying());
    std::size_t completed = sandbox_->Recorded().size();
    std::vector<std::int16_t> music = RecordUntil(completed, 2.0);
    QVERIFY(!music.empty());
    QVERIFY2(Rms(music, completed + kSamplesPerSecond / 2) > 0.02, "the completion was silent");

    QMenu* file = window.menuBar()->actions().front()->menu();
    file->popup(window.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(file->isVisible());
    QVERIFY(!output.MusicPlaying());
    std::size_t opened = sandbox_->Recorded().size();
    std::vector<std::int16_t> after = RecordUntil(opened, 1.0);
    QVERIFY(!after.empty());
    QVERIFY2(Rms(after, opened + kSamplesPerSecond / 5) < kSilence, "the music went on");
    file->close();

    // Music plays from memory (no temporary file), and when the program ends while it plays,
    // no sound and no stream is left behind.
    output.PlayMusic(*SoundResources().Find("MIDI", "A"));
    QTRY_VERIFY(Rms(RecordUntil(sandbox_->Recorded().size(), 0.5)) > 0.02);
    for (const auto& entry : std::filesystem::directory_iterator(fixture.data_folder())) {
      QVERIFY(!EndsWithIgnoreCase(entry.path().filename().string(), ".mid"));
    }
    window.close();
    owned.reset();
    std::size_t ended = sandbox_->Recorded().size();
    std::vector<std::int16_t> quiet = RecordUntil(ended, 1.0);
    QVERIFY(!quiet.empty());
    QVERIFY2(Rms(quiet, ended + kSamplesPerSecond / 5) < kSilence, "music outlived the window");
    QCOMPARE(sandbox_->PlayingStreams(), 0);
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::SoundOutputTest)
#include "sound_output_test.moc"
