#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <map>
#include <vector>

#include "common/mount_table.h"

// Flash drives as they are plugged in and pulled out: the mounted volumes that are removable or
// USB disks, reported as arrivals and removals.
namespace mx::platform {

struct MountedVolume {
  QString mount_point;
  QString label;  // the file system's label (empty when it has none or it cannot be read)
};

// What the system tells about a mount's source (a device path, an image file).
MountSourceFacts FactsOfSource(const QString& source);

class MountMonitor : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Starts reporting changes; the flash drives mounted now are known but not reported.
  virtual void Start() = 0;
  // Stops reporting until the next Start().
  virtual void Stop() {}
  // The flash drives mounted now, in mount-table order.
  virtual std::vector<MountedVolume> FlashDrives() const = 0;

 signals:
  void arrived(const QString& mount_point, const QString& label);
  void removed(const QString& mount_point);
};

// The system's mount table, read twice a second. With allow_images, loop-mounted and
// FUSE-mounted disk images count as flash drives too (for tests, where no USB drive exists).
class SystemMountMonitor : public MountMonitor {
  Q_OBJECT
 public:
  explicit SystemMountMonitor(bool allow_images, QObject* parent = nullptr);

  void Start() override;
  void Stop() override { timer_.stop(); }
  std::vector<MountedVolume> FlashDrives() const override;

  // Whether the environment asks for disk images to count (MORALIX_TEST_DRIVES=images).
  static bool ImagesAllowedByEnvironment();

 private:
  void Poll();
  std::map<QString, MountedVolume> Read() const;

  bool allow_images_;
  QByteArray last_table_;
  std::map<QString, MountedVolume> known_;
  QTimer timer_;
};

// Drives that a test plugs in and pulls out by hand.
class ManualMountMonitor : public MountMonitor {
  Q_OBJECT
 public:
  using MountMonitor::MountMonitor;

  void Start() override { started_ = true; }
  void Stop() override { started_ = false; }
  std::vector<MountedVolume> FlashDrives() const override { return drives_; }

  void Plug(const QString& mount_point, const QString& label);
  void Pull(const QString& mount_point);
  bool started() const { return started_; }

 private:
  std::vector<MountedVolume> drives_;
  bool started_ = false;
};

}  // namespace mx::platform
