#pragma once

#include <QStringList>

#include "ui/moralix/feature_controller.h"

// Files: loading a set with the picker, dropped files, and leaving the program.
namespace mx::ui {

class FilesController : public FeatureController {
  Q_OBJECT
 public:
  // Takes the files dropped on the main window.
  explicit FilesController(TutorContext& context);
  void Register(CommandRegistry& commands) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenPicker();
  // Dropped files: one set file opens here, several start a new copy each.
  void OpenDropped(const QStringList& paths);
};

}  // namespace mx::ui
