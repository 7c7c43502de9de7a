#include "platform/mount_monitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#include "common/mount_table.h"
#include "platform/paths.h"

namespace mx::platform {

namespace {

constexpr int kPollMilliseconds = 500;

}  // namespace

MountSourceFacts FactsOfSource(const QString& source) {
  MountSourceFacts facts;
  if (!source.startsWith(QStringLiteral("/dev/"))) {
    facts.image_file = QFileInfo(source).isFile();
    return facts;
  }
  QString device = QFileInfo(source).canonicalFilePath();
  QString name = QFileInfo(device).fileName();
  QString block = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
  if (name.isEmpty() || block.isEmpty()) return facts;
  facts.block_device = true;
  facts.loop = name.startsWith(QStringLiteral("loop"));
  facts.usb = block.contains(QStringLiteral("/usb"));
  // A partition's "removable" flag sits on its disk, one folder up.
  for (QString folder = block; folder.startsWith(QStringLiteral("/sys/"));
       folder = QFileInfo(folder).path()) {
    QFile flag(folder + QStringLiteral("/removable"));
    if (flag.open(QIODevice::ReadOnly)) {
      facts.removable = flag.readAll().trimmed() == "1";
      break;
    }
  }
  return facts;
}

SystemMountMonitor::SystemMountMonitor(bool allow_images, QObject* parent)
    : MountMonitor(parent), allow_images_(allow_images) {
  timer_.setInterval(kPollMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &SystemMountMonitor::Poll);
}

bool SystemMountMonitor::ImagesAllowedByEnvironment() {
  return qgetenv("MORALIX_TEST_DRIVES") == "images";
}

std::map<QString, MountedVolume> SystemMountMonitor::Read() const {
  std::map<QString, MountedVolume> volumes;
  for (const MountEntry& entry : ParseMountInfo(last_table_.toStdString())) {
    QString source = PathToQString(entry.source);
    if (!IsFlashDrive(entry, FactsOfSource(source), allow_images_)) continue;
    MountedVolume volume;
    volume.mount_point = PathToQString(entry.mount_point);
    volume.label = QStorageInfo(volume.mount_point).name();
    volumes[volume.mount_point] = volume;
  }
  return volumes;
}

void SystemMountMonitor::Start() {
  if (timer_.isActive()) return;
  QFile table(QStringLiteral("/proc/self/mountinfo"));
  if (table.open(QIODevice::ReadOnly)) last_table_ = table.readAll();
  known_ = Read();
  timer_.start();
}

std::vector<MountedVolume> SystemMountMonitor::FlashDrives() const {
  std::vector<MountedVolume> drives;
  for (const auto& [mount_point, volume] : known_) drives.push_back(volume);
  return drives;
}

void SystemMountMonitor::Poll() {
  QFile table(QStringLiteral("/proc/self/mountinfo"));
  if (!table.open(QIODevice::ReadOnly)) return;
  QByteArray now = table.readAll();
  if (now == last_table_) return;
  last_table_ = now;
  std::map<QString, MountedVolume> current = Read();
  for (const auto& [mount_point, volume] : known_) {
    if (current.find(mount_point) == current.end()) emit removed(mount_point);
  }
  std::map<QString, MountedVolume> before = std::move(known_);
  known_ = current;
  for (const auto& [mount_point, volume] : current) {
    if (before.find(mount_point) == before.end()) emit arrived(mount_point, volume.label);
  }
}

void ManualMountMonitor::Plug(const QString& mount_point, const QString& label) {
  drives_.push_back({mount_point, label});
  emit arrived(mount_point, label);
}

void ManualMountMonitor::Pull(const QString& mount_point) {
  std::erase_if(drives_, [&](const MountedVolume& v) { return v.mount_point == mount_point; });
  emit removed(mount_point);
}

}  // namespace mx::platform
