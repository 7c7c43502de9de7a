#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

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
  if (lock_ && lock_->isLocked()) return true;
  lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath(kLockName));
  lock_->setStaleLockTime(0);  // stale only when the process that holds it is gone
  if (lock_->tryLock(0)) {
    watcher_.addPath(folder_);
    CheckRequests();  // requests left before this copy started are old
    return true;
  }
  if (lock_->error() != QLockFile::LockFailedError) {
    // The folder cannot hold a lock: run without the one-copy rule rather than not at all.
    return true;
  }
  QFile request(
      QDir(folder_).filePath(QString::number(QCoreApplication::applicationPid()) + kRequestSuffix));
  if (request.open(QIODevice::WriteOnly)) request.close();
  return false;
}

void SingleInstance::Release() {
  if (!lock_) return;
  watcher_.removePath(folder_);
  lock_->unlock();
  lock_.reset();
}

void SingleInstance::CheckRequests() {
  const QStringList requests =
      QDir(folder_).entryList({QStringLiteral("*") + kRequestSuffix}, QDir::Files);
  if (requests.isEmpty()) return;
  for (const QString& name : requests) QFile::remove(QDir(folder_).filePath(name));
  emit frontRequested();
}

}  // namespace mx::platform
