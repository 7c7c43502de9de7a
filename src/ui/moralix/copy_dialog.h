#pragma once

#include <QString>
#include <filesystem>
#include <optional>

#include "scores/flash_copy.h"
#include "ui/moralix/tutor_dialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mx::platform {
class MessageService;
class MountMonitor;
}  // namespace mx::platform

// "Copy scores or program to flash drive": the drives plugged in while it is open (and a folder
// picked with Browse) are listed; Copy merges the student's scores into each chosen target's
// "MX" folder and, when asked, puts the program's portable installer there, then says what was
// copied or what failed where.
namespace mx::ui {

class CopyDialog : public TutorDialog {
  Q_OBJECT
 public:
  struct Inputs {
    std::filesystem::path score_file;
    // The installer that copies the program; without one the two program choices are disabled.
    std::optional<std::filesystem::path> installer;
  };

  CopyDialog(DialogHost& host, Inputs inputs, platform::MountMonitor& drives,
             platform::MessageService& messages, QWidget* parent);
  ~CopyDialog() override;

  QListWidget* targets() const { return targets_; }
  QRadioButton* choice(CopyWhat what) const;
  QCheckBox* all_drives() const { return all_; }
  QLabel* targets_label() const { return label_; }
  QPushButton* copy_button() const { return copy_; }
  QPushButton* browse_button() const { return browse_; }
  const CopyTargetList& target_list() const { return list_; }

 private:
  void ShowTargets();
  void Browse();
  void Copy();
  CopyWhat Chosen() const;

  Inputs inputs_;
  platform::MountMonitor& drives_;
  platform::MessageService& messages_;
  CopyTargetList list_;
  QRadioButton* scores_;
  QRadioButton* program_;
  QRadioButton* both_;
  QLabel* label_;
  QListWidget* targets_;
  QCheckBox* all_;
  QPushButton* copy_;
  QPushButton* browse_;
};

}  // namespace mx::ui
