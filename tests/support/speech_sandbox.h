#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A private speech-dispatcher for tests and benchmarks that speak: it runs as this process's
// child on its own socket, plays into the PulseAudio server of the environment given (a
// PulseSandbox's), and is stopped by its process id at the end. This process's clients reach
// it through SPEECHD_ADDRESS, so the desktop's own dispatcher is never started or used.
namespace mx::testing {

class SpeechSandbox {
 public:
  explicit SpeechSandbox(const QProcessEnvironment& environment);
  ~SpeechSandbox();
  SpeechSandbox(const SpeechSandbox&) = delete;
  SpeechSandbox& operator=(const SpeechSandbox&) = delete;

  bool ok() const { return server_ != nullptr && error_.isEmpty(); }
  const QString& error() const { return error_; }

  // Whether speech-dispatcher is installed at all (a machine without it skips).
  static bool Installed();

 private:
  QTemporaryDir folder_;
  QByteArray old_address_;
  QString error_;
  std::unique_ptr<QProcess> server_;
};

}  // namespace mx::testing
