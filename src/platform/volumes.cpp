#include "platform/volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace mx::platform {

bool IsOnRemovableDrive(const QString& path) {
  QStorageInfo storage(path);
  if (!storage.isValid()) return false;
  QString device = QFileInfo(QString::fromLocal8Bit(storage.device())).canonicalFilePath();
  if (!device.startsWith(QStringLiteral("/dev/"))) return false;
  // /sys/class/block/NAME links to the device; a partition's "removable" flag sits on its disk.
  QString block = QFileInfo(QStringLiteral("/sys/class/block/") + QFileInfo(device).fileName())
                      .canonicalFilePath();
  for (QString folder = block; folder.startsWith(QStringLiteral("/sys/"));
       folder = QFileInfo(folder).path()) {
    QFile flag(folder + QStringLiteral("/removable"));
    if (flag.open(QIODevice::ReadOnly)) return flag.readAll().trimmed() == "1";
  }
  return false;
}

VolumeArrivals::VolumeArrivals(QObject* parent) : QObject(parent) {
  timer_.setInterval(500);
  connect(&timer_, &QTimer::timeout, this, &VolumeArrivals::Poll);
}

void VolumeArrivals::Start() {
  known_ = MountedVolumes();
  timer_.start();
}

QSet<QString> VolumeArrivals::MountedVolumes() {
  QSet<QString> volumes;
  for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
    if (storage.isValid() && storage.isReady()) volumes.insert(storage.rootPath());
  }
  return volumes;
}

void VolumeArrivals::Poll() {
  QSet<QString> now = MountedVolumes();
  for (const QString& volume : now) {
    if (!known_.contains(volume)) emit arrived(volume);
  }
  known_ = now;
}

}  // namespace mx::platform
