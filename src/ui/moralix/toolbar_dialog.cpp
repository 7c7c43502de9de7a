/*
 * Builds the toolbar choice dialog from kToolbarButtons, with one check box per button. The
 * setting string holds one character per button, and '1' means shown. Every click rewrites
 * setting_ through SetToolbarPosition and passes it at once to try_setting, so the toolbar changes
 * while the dialog is still open.
 */
#include "ui/moralix/toolbar_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "platform/text.h"
#include "preferences/toolbar.h"
#include "ui/moralix/dialog_buttons.h"

namespace mx::ui {

namespace {

// The boxes stand in two columns of this many.
constexpr std::size_t kRows = 8;

}  // namespace

ToolbarDialog::ToolbarDialog(DialogHost& host, std::string setting,
                             std::function<void(const std::string&)> try_setting, QWidget* parent)
    : TutorDialog(host, parent), setting_(std::move(setting)) {
  setObjectName(QStringLiteral("Tools"));
  setWindowTitle(platform::ToQString(kToolbarDialogTitle));
  auto* grid = new QGridLayout;
  for (std::size_t i = 0; i < kToolbarButtons.size(); ++i) {
    const ToolbarButton& button = kToolbarButtons[i];
    auto* box = new QCheckBox(platform::ToQString(button.caption), this);
    box->setAccessibleName(box->text());
    // Positions past the end of the setting string start unticked.
    box->setChecked(i < setting_.size() && setting_[i] == '1');
    connect(box, &QCheckBox::clicked, this, [this, i, try_setting](bool on) {
      // The lambda keeps its own copy of try_setting, so the callback outlives the constructor's
      // parameter.
      setting_ = SetToolbarPosition(setting_, i, on);
      try_setting(setting_);
    });
    // Boxes fill columns of kRows: button 10 goes to row 2 of column 1.
    grid->addWidget(box, static_cast<int>(i % kRows), static_cast<int>(i / kRows));
    boxes_.push_back(box);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(OkCancelButtons(this));
  host_.SpeakPrompt(std::string(kToolbarDialogSpoken));
}

}  // namespace mx::ui
