#pragma once

#include <QDialog>
#include <QString>

#include "platform/volumes.h"

// Network mode: before the tutor opens, the student inserts a flash drive that will hold the
// score file and the settings.
namespace mx::ui {

class NetworkDialog : public QDialog {
  Q_OBJECT
 public:
  explicit NetworkDialog(QWidget* parent = nullptr);

  // The data folder on the inserted drive (its mount point + "MX/"), once one arrived.
  const QString& data_folder() const { return data_folder_; }

  // A volume arrived (also called by the watcher).
  void VolumeArrived(const QString& mount_point);

 private:
  platform::VolumeArrivals arrivals_;
  QString data_folder_;
};

}  // namespace mx::ui
