#pragma once

#include <QCheckBox>
#include <functional>
#include <string>
#include <vector>

#include "ui/moralix/tutor_dialog.h"

// The toolbar dialog: one check box per toolbar button. Each click rebuilds the toolbar at once;
// the controller keeps the choice on OK and puts the first one back on Cancel.
namespace mx::ui {

class ToolbarDialog : public TutorDialog {
  Q_OBJECT
 public:
  // try_setting: shows the toolbar of a "ToolBar" setting.
  ToolbarDialog(DialogHost& host, std::string setting,
                std::function<void(const std::string&)> try_setting, QWidget* parent);

  const std::string& setting() const { return setting_; }
  QCheckBox* box(std::size_t position) const { return boxes_.at(position); }

 private:
  std::string setting_;
  std::vector<QCheckBox*> boxes_;
};

}  // namespace mx::ui
