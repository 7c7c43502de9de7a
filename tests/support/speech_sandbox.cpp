#include "speech_sandbox.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace mx::testing {

bool SpeechSandbox::Installed() {
  return !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty();
}

SpeechSandbox::SpeechSandbox(const QProcessEnvironment& environment) {
  old_address_ = qgetenv("SPEECHD_ADDRESS");
  QDir root(folder_.path());
  QString socket = root.filePath(QStringLiteral("speechd.sock"));
  server_ = std::make_unique<QProcess>();
  server_->setProcessEnvironment(environment);
  server_->setProcessChannelMode(QProcess::MergedChannels);
  // It ignores SIGTERM, and must not outlive the test when the test aborts.
  server_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  server_->start(
      QStringLiteral("speech-dispatcher"),
      {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
       QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
       QStringLiteral("--socket-path"), socket, QStringLiteral("--pid-file"),
       root.filePath(QStringLiteral("speechd.pid")), QStringLiteral("--log-dir"), folder_.path()});
  if (!server_->waitForStarted(10000)) {
    error_ = QStringLiteral("speech-dispatcher did not start");
    server_.reset();
    return;
  }
  QDeadlineTimer ready(20000);
  while (!QFileInfo::exists(socket)) {
    if (ready.hasExpired() || server_->state() == QProcess::NotRunning) {
      error_ = QStringLiteral("speech-dispatcher did not open its socket: ") +
               QString::fromLocal8Bit(server_->readAll());
      return;
    }
    QThread::msleep(20);
  }
  qputenv("SPEECHD_ADDRESS", "unix_socket:" + socket.toLocal8Bit());
}

SpeechSandbox::~SpeechSandbox() {
  if (old_address_.isEmpty()) {
    qunsetenv("SPEECHD_ADDRESS");
  } else {
    qputenv("SPEECHD_ADDRESS", old_address_);
  }
  if (!server_) return;
  server_->kill();
  server_->waitForFinished(5000);
}

}  // namespace mx::testing
