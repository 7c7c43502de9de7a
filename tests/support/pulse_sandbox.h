#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <vector>

// A private PulseAudio server for tests and benchmarks that play sound. It runs in a fresh
// folder with its own null sink; this process (and every program it starts) reaches it through
// PULSE_SERVER. A silent stream keeps the sink running, so a recording of the sink's monitor
// runs in step with the clock. The server and its helpers are this process's children: they are
// stopped at the end, and end with the process also when a test aborts.
namespace mx::testing {

// Recordings are 16-bit stereo at this rate.
inline constexpr int kRecordingRate = 44100;
// Samples per second of recording (both channels).
inline constexpr std::size_t kSamplesPerSecond = 2 * kRecordingRate;

class PulseSandbox {
 public:
  PulseSandbox();
  ~PulseSandbox();
  PulseSandbox(const PulseSandbox&) = delete;
  PulseSandbox& operator=(const PulseSandbox&) = delete;

  // Whether the server runs; error() says why not.
  bool ok() const { return server_ != nullptr && error_.isEmpty(); }
  const QString& error() const { return error_; }
  // The environment for programs that are to play into the sandbox.
  QProcessEnvironment environment() const { return environment_; }

  // Starts recording what the sink plays, from now on.
  bool StartRecording();
  // What has been recorded so far (interleaved left and right samples), and how much.
  std::vector<std::int16_t> Recorded() const;
  std::size_t RecordedCount() const;
  // Waits (running the event loop) until the recording holds this many seconds after sample
  // `from`, and returns it; empty when that did not happen within half a minute.
  std::vector<std::int16_t> RecordUntil(std::size_t from, double seconds) const;
  // Ends the recording; Recorded() keeps its samples.
  void StopRecording();

  // The streams playing into the sink, not counting the sandbox's own silent one.
  int PlayingStreams() const;

 private:
  QString Run(const QString& program, const QStringList& arguments) const;

  QTemporaryDir folder_;
  QProcessEnvironment environment_;
  QByteArray old_pulse_server_;
  QString error_;
  std::unique_ptr<QProcess> server_;
  std::unique_ptr<QProcess> keep_alive_;
  std::unique_ptr<QProcess> recorder_;
};

// The root-mean-square level of samples, as a share of full scale.
double Rms(const std::vector<std::int16_t>& samples, std::size_t from = 0,
           std::size_t to = SIZE_MAX);
// Index of the first sample above the level (a share of full scale) from `from` on; the size
// when there is none.
std::size_t FirstAbove(const std::vector<std::int16_t>& samples, double level,
                       std::size_t from = 0);

}  // namespace mx::testing
