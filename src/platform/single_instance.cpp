#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace mx::platform {

namespace {

const QString kLockName = QStringLiteral("instance.lock");
const QString kRequestSuffix = QStringLiteral(".front");

}  // namespace

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {
  QDir().mkpath(folder_);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SingleInstance::CheckRequests);
}

SingleInstance::~SingleInstance() {
  Release();
}

QString SingleInstance::DefaultFolder(const QString& program) {
  QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (base.isEmpty()) base = QDir::tempPath();
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY"));
  for (QChar& c : display) {
    if (!c.isLetterOrNumber()) c = QLatin1Char('_');
  }
  return QDir(base).filePath(program + QStringLiteral("-instance") +
                             (display.isEmpty() ? QString() : QStringLiteral("-") + display));
}

bool SingleInstance::Claim() {
  if (held_) return true;
  const QString path = QDir(folder_).filePath(kLockName);
#ifdef Q_OS_UNIX
  // A kernel lock: it goes with the process that holds it, however that process ends. (It also
  // costs no write to the disk, where a lock file with the holder's name cost milliseconds.)
  int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no lock can be taken here: run rather than not at all
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    bool taken = errno == EWOULDBLOCK;
    ::close(fd);
    if (!taken) return true;
    AskForFront();
    return false;
  }
  fd_ = fd;
#else
  lock_ = std::make_unique<QLockFile>(path);
  lock_->setStaleLockTime(0);  // stale only when the process that holds it is gone
  if (!lock_->tryLock(0)) {
    bool taken = lock_->error() == QLockFile::LockFailedError;
    lock_.reset();
    if (!taken) return true;
    AskForFront();
    return false;
  }
#endif
  held_ = true;
  watcher_.addPath(folder_);
  CheckRequests();  // requests left before this copy started are old
  return true;
}

void SingleInstance::AskForFront() {
  QFile request(
      QDir(folder_).filePath(QString::number(QCoreApplication::applicationPid()) + kRequestSuffix));
  if (request.open(QIODevice::WriteOnly)) request.close();
}

void SingleInstance::Release() {
  if (!held_) return;
  held_ = false;
  watcher_.removePath(folder_);
#ifdef Q_OS_UNIX
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
#else
  lock_->unlock();
  lock_.reset();
#endif
}

void SingleInstance::CheckRequests() {
  const QStringList requests =
      QDir(folder_).entryList({QStringLiteral("*") + kRequestSuffix}, QDir::Files);
  if (requests.isEmpty()) return;
  for (const QString& name : requests) QFile::remove(QDir(folder_).filePath(name));
  emit frontRequested();
}

}  // namespace mx::platform
