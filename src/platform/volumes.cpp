#include "platform/volumes.h"

#include "platform/mount_monitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace mx::platform {

bool IsOnRemovableDrive(const QString& path) {
  QStorageInfo storage(path);
  if (!storage.isValid()) return false;
  MountSourceFacts facts = FactsOfSource(QString::fromLocal8Bit(storage.device()));
  return facts.block_device && !facts.loop && (facts.removable || facts.usb);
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
