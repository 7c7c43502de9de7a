#pragma once

#include <QStringList>
#include <filesystem>

#include "ui/moralix/feature_controller.h"

class QMenu;

// Files: loading a set with the picker, dropped files and the recent files, and leaving the
// program.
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
  // Dropped files: one opens here, several start a new copy each.
  void OpenDropped(const QStringList& paths);
  // One file opened here (dropped, or chosen from the recent files) as its name says.
  void OpenHere(const std::filesystem::path& file);
  void OpenNow(const std::filesystem::path& file);
  // The recent files, read anew each time their submenu opens.
  void FillRecentFiles();

  QMenu* recent_;
};

}  // namespace mx::ui
