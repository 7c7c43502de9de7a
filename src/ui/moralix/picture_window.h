#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QString>

// The picture window: shows the pictures that items name ("FILE:" links and matching prompts),
// standing to the right of the main window.
namespace mx::ui {

class PictureWindow : public QScrollArea {
  Q_OBJECT
 public:
  explicit PictureWindow(QWidget* parent = nullptr);

  // Shows the picture file; false (and nothing shown) when it cannot be read.
  bool ShowPicture(const QString& path);
  const QString& path() const { return path_; }

 private:
  QLabel* picture_;
  QString path_;
};

}  // namespace mx::ui
