#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

// Removable volumes: whether a path lies on one, and the arrival of newly mounted volumes.
namespace mx::platform {

// True when the path's volume sits on a device the kernel marks as removable.
bool IsOnRemovableDrive(const QString& path);

// Reports volumes mounted after it was started, by polling the mount table twice a second.
class VolumeArrivals : public QObject {
  Q_OBJECT
 public:
  explicit VolumeArrivals(QObject* parent = nullptr);
  void Start();

 signals:
  void arrived(const QString& mount_point);

 private:
  void Poll();
  static QSet<QString> MountedVolumes();

  QSet<QString> known_;
  QTimer timer_;
};

}  // namespace mx::platform
