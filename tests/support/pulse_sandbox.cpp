#include "pulse_sandbox.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace mx::testing {

namespace {

const QStringList kStreamFormat = {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                   QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                                   QStringLiteral("--latency-msec=10")};

// A helper program that ends with this process, also when a test aborts.
std::unique_ptr<QProcess> StartChild(const QString& program, const QStringList& arguments,
                                     const QProcessEnvironment& environment) {
  auto child = std::make_unique<QProcess>();
  child->setProcessEnvironment(environment);
  child->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  child->start(program, arguments);
  return child;
}

void Stop(std::unique_ptr<QProcess>& child) {
  if (!child) return;
  child->terminate();
  if (!child->waitForFinished(10000)) {
    child->kill();
    child->waitForFinished(5000);
  }
  child.reset();
}

}  // namespace

PulseSandbox::PulseSandbox() {
  old_pulse_server_ = qgetenv("PULSE_SERVER");
  QDir root(folder_.path());
  root.mkpath(QStringLiteral("home"));
  root.mkpath(QStringLiteral("run"));
  QFile::setPermissions(root.filePath(QStringLiteral("run")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  environment_ = QProcessEnvironment::systemEnvironment();
  environment_.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
  environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
  environment_.remove(QStringLiteral("PULSE_SERVER"));

  // The server runs as this process's child (not as a daemon), so it ends with it; its default
  // configuration makes the null sink when there is no sound card.
  server_ = StartChild(QStringLiteral("pulseaudio"),
                       {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1")},
                       environment_);
  if (!server_->waitForStarted(10000)) {
    error_ = QStringLiteral("pulseaudio did not start");
    server_.reset();
    return;
  }
  QByteArray server = "unix:" + root.filePath(QStringLiteral("run/pulse/native")).toLocal8Bit();
  environment_.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(server));
  qputenv("PULSE_SERVER", server);
  QDeadlineTimer ready(20000);
  while (!Run(QStringLiteral("pactl"),
              {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")})
              .contains(QStringLiteral("auto_null"))) {
    if (ready.hasExpired() || server_->state() == QProcess::NotRunning) {
      error_ = QStringLiteral("pulseaudio did not come up: ") +
               QString::fromLocal8Bit(server_->readAllStandardError());
      Stop(server_);
      return;
    }
    QThread::msleep(20);
  }

  keep_alive_ =
      StartChild(QStringLiteral("pacat"), kStreamFormat + QStringList{QStringLiteral("/dev/zero")}, environment_);
  if (!keep_alive_->waitForStarted(10000)) error_ = QStringLiteral("pacat did not start");
  QDeadlineTimer deadline(10000);
  while (PlayingStreams() < 0 && !deadline.hasExpired()) QThread::msleep(10);
}

PulseSandbox::~PulseSandbox() {
  StopRecording();
  Stop(keep_alive_);
  Stop(server_);
  if (old_pulse_server_.isNull()) {
    qunsetenv("PULSE_SERVER");
  } else {
    qputenv("PULSE_SERVER", old_pulse_server_);
  }
}

QString PulseSandbox::Run(const QString& program, const QStringList& arguments) const {
  QProcess process;
  process.setProcessEnvironment(environment_);
  process.start(program, arguments);
  process.waitForFinished(10000);
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

int PulseSandbox::PlayingStreams() const {
  QString list = Run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                               QStringLiteral("sink-inputs")});
  return static_cast<int>(list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 1;
}

bool PulseSandbox::StartRecording() {
  StopRecording();
  QFile::remove(QDir(folder_.path()).filePath(QStringLiteral("recording.raw")));
  recorder_ = std::make_unique<QProcess>();
  recorder_->setProcessEnvironment(environment_);
  recorder_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  recorder_->setStandardOutputFile(QDir(folder_.path()).filePath(QStringLiteral("recording.raw")));
  recorder_->start(
      QStringLiteral("parec"),
      kStreamFormat + QStringList{QStringLiteral("-d"), QStringLiteral("auto_null.monitor")});
  if (!recorder_->waitForStarted(10000)) return false;
  // Recording has begun once the first samples have arrived.
  QDeadlineTimer deadline(10000);
  while (Recorded().empty() && !deadline.hasExpired()) QThread::msleep(5);
  return !Recorded().empty();
}

std::vector<std::int16_t> PulseSandbox::Recorded() const {
  QFile file(QDir(folder_.path()).filePath(QStringLiteral("recording.raw")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
  if (!samples.empty()) std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
  return samples;
}

std::size_t PulseSandbox::RecordedCount() const {
  return static_cast<std::size_t>(
             QFileInfo(QDir(folder_.path()).filePath(QStringLiteral("recording.raw"))).size()) /
         2;
}

std::vector<std::int16_t> PulseSandbox::RecordUntil(std::size_t from, double seconds) const {
  std::size_t wanted = from + static_cast<std::size_t>(seconds * kSamplesPerSecond);
  QDeadlineTimer deadline(30000);
  while (RecordedCount() < wanted) {
    if (deadline.hasExpired()) return {};
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(5);
  }
  return Recorded();
}

void PulseSandbox::StopRecording() {
  if (!recorder_) return;
  // SIGINT lets parec write out what it holds; SIGTERM would lose it.
  ::kill(static_cast<pid_t>(recorder_->processId()), SIGINT);
  if (!recorder_->waitForFinished(5000)) recorder_->kill();
  recorder_.reset();
}

double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  to = std::min(to, samples.size());
  if (from >= to) return 0;
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(to - from)) / 32768.0;
}

std::size_t FirstAbove(const std::vector<std::int16_t>& samples, double level, std::size_t from) {
  double threshold = level * 32768.0;
  for (std::size_t i = from; i < samples.size(); ++i) {
    if (std::abs(static_cast<double>(samples[i])) > threshold) return i;
  }
  return samples.size();
}

}  // namespace mx::testing
