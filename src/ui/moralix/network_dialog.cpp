#include "ui/moralix/network_dialog.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/program_dialog.h"

namespace mx::ui {

NetworkDialog::NetworkDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Moralix (Network Mode)"));
  auto* text = new QLabel(
      QStringLiteral("Insert a flashdrive, which will be used for your score file and various "
                     "other files. (If you already inserted a flashdrive, remove it and then put "
                     "it back in.) This may take a few seconds, so be patient!"),
      this);
  text->setWordWrap(true);
  text->setMinimumWidth(380);
  auto* quit = NamedButton(QStringLiteral("Quit Moralix"), this);
  connect(quit, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(quit, 0, Qt::AlignHCenter);
  connect(&arrivals_, &platform::VolumeArrivals::arrived, this, &NetworkDialog::VolumeArrived);
  arrivals_.Start();
}

void NetworkDialog::VolumeArrived(const QString& mount_point) {
  data_folder_ = QDir(mount_point).filePath(QStringLiteral("MX")) + QLatin1Char('/');
  accept();
}

}  // namespace mx::ui
