#include "platform/other_copies.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>

namespace mx::platform {

namespace {

constexpr char kLockSuffix[] = ".lock";
constexpr char kCloseSuffix[] = ".close";

}  // namespace

RunningCopies::RunningCopies(QString folder, std::function<void()> on_close_request,
                             QObject* parent)
    : QObject(parent), folder_(std::move(folder)), on_close_request_(std::move(on_close_request)) {
  QDir().mkpath(folder_);
  name_ = QStringLiteral("%1-%2")
              .arg(QCoreApplication::applicationPid())
              .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
  lock_ = std::make_unique<QLockFile>(PathOf(name_, kLockSuffix));
  lock_->setStaleLockTime(0);  // a lock is stale only when its process is gone
  if (!lock_->tryLock(0)) return;
  watcher_.addPath(folder_);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &RunningCopies::CheckRequests);
}

RunningCopies::~RunningCopies() {
  QFile::remove(PathOf(name_, kCloseSuffix));
  if (lock_) lock_->unlock();
}

QString RunningCopies::DefaultFolder(const QString& program) {
  QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (base.isEmpty()) base = QDir::tempPath();
  return QDir(base).filePath(program + QStringLiteral("-copies"));
}

QString RunningCopies::PathOf(const QString& name, const char* suffix) const {
  return QDir(folder_).filePath(name + QLatin1String(suffix));
}

int RunningCopies::CloseOthers() {
  int asked = 0;
  const QStringList locks =
      QDir(folder_).entryList({QStringLiteral("*") + QLatin1String(kLockSuffix)}, QDir::Files);
  for (const QString& file : locks) {
    QString other = file.left(file.size() - static_cast<qsizetype>(sizeof kLockSuffix - 1));
    if (other == name_) continue;
    QLockFile lock(PathOf(other, kLockSuffix));
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
      lock.unlock();  // that copy has ended; its lock goes
      continue;
    }
    QFile request(PathOf(other, kCloseSuffix));
    if (request.open(QIODevice::WriteOnly)) {
      request.close();
      ++asked;
    }
  }
  return asked;
}

void RunningCopies::CheckRequests() {
  if (!QFile::exists(PathOf(name_, kCloseSuffix))) return;
  QFile::remove(PathOf(name_, kCloseSuffix));
  if (on_close_request_) {
    QMetaObject::invokeMethod(
        this, [this] { on_close_request_(); }, Qt::QueuedConnection);
  }
}

}  // namespace mx::platform
