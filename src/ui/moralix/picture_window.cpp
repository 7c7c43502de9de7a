#include "ui/moralix/picture_window.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace mx::ui {

PictureWindow::PictureWindow(QWidget* parent) : QScrollArea(parent) {
  setWindowFlag(Qt::Window);
  setObjectName(QStringLiteral("picture"));
  picture_ = new QLabel(this);
  picture_->setAlignment(Qt::AlignCenter);
  setWidget(picture_);
  setWidgetResizable(true);
  setAlignment(Qt::AlignCenter);
}

bool PictureWindow::ShowPicture(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull()) return false;
  path_ = path;
  picture_->setPixmap(QPixmap::fromImage(image));
  setWindowTitle(QFileInfo(path).fileName());
  show();
  raise();
  return true;
}

}  // namespace mx::ui
