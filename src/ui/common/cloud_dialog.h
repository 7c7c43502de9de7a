#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/services.h"
#include "ui/common/program_dialog.h"

// The cloud dialog: what cloud sync does, "Use cloud sync", the sync service's sign-up page, and
// the choice of another sync folder when there is no Dropbox folder.
namespace mx::ui {

struct CloudDialogSetup {
  std::string text;  // the explanation (Windows-1252)
  bool syncing = false;
  std::string sign_up_address;
  // The cloud folder as it is now found (nullopt: none).
  std::function<std::optional<std::filesystem::path>()> find_folder;
  // Remembers a folder the user picked on this computer; false when it could not be saved.
  std::function<bool(const std::filesystem::path&)> remember_folder;
  // Asks for a folder; empty when the user cancelled.
  std::function<std::filesystem::path(QWidget* owner)> pick_folder;
  // Ticking the box with no cloud folder: the program's message and its own turning off.
  std::function<void(QWidget* owner)> no_cloud_folder;
};

class CloudDialog : public ProgramDialog {
  Q_OBJECT
 public:
  CloudDialog(DialogHost& host, platform::UrlOpener& urls, CloudDialogSetup setup, QWidget* parent);

  QCheckBox* use_box() const { return use_; }
  QPushButton* sign_up_button() const { return sign_up_; }
  QPushButton* choose_button() const { return choose_; }
  QPushButton* ok_button() const { return ok_; }
  QLabel* folder_label() const { return folder_; }
  QPlainTextEdit* text_field() const { return text_; }
  // The box's state when OK was pressed.
  bool use_cloud_sync() const { return use_->isChecked(); }

 private:
  void ShowFolder();
  void ChooseFolder();

  CloudDialogSetup setup_;
  QPlainTextEdit* text_ = nullptr;
  QCheckBox* use_ = nullptr;
  QPushButton* sign_up_ = nullptr;
  QPushButton* choose_ = nullptr;
  QPushButton* ok_ = nullptr;
  QLabel* folder_ = nullptr;
};

}  // namespace mx::ui
