#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "online/program_texts.h"
#include "online/sites.h"
#include "ui/common/program_dialog.h"

// The update dialog: how often to check at start, "Check now", whether to delete the setup file
// after an update, and the two sites' download pages.
namespace mx::ui {

// The update settings of a program's settings file.
class UpdateSettings {
 public:
  virtual ~UpdateSettings() = default;
  virtual int auto_check() const = 0;  // 1 every third start, 2 every ninth, 3 never
  virtual void SetAutoCheck(int value) = 0;
  virtual bool del_setup() const = 0;
  virtual void SetDelSetup(bool value) = 0;
  virtual int check_count() const = 0;
  virtual void SetCheckCount(int value) = 0;
};

// The sentence that stands in the dialog of a build without sites.
inline constexpr char kNoSitesSentence[] =
    "This copy is updated by your system's software manager, so it never looks for new "
    "versions on the Web itself.";

class UpdateDialog : public ProgramDialog {
  Q_OBJECT
 public:
  UpdateDialog(DialogHost& host, const ProgramTexts& texts, const SiteTable& sites,
               UpdateSettings& settings, QWidget* parent);

  QRadioButton* auto_check_button(int value) const { return auto_check_[value - 1]; }
  QPushButton* check_now_button() const { return check_now_; }
  QPushButton* close_button() const { return close_; }
  QCheckBox* del_setup_box() const { return del_setup_; }
  QPushButton* site_button(int index) const { return site_buttons_[index]; }
  QLabel* no_sites_label() const { return no_sites_; }

 signals:
  void checkNowRequested();
  void siteRequested(int index);
  // The box was ticked: the setup file left by an update is to be deleted now.
  void deleteSetupRequested();

 private:
  UpdateSettings& settings_;
  std::array<QRadioButton*, 3> auto_check_{};
  QPushButton* check_now_ = nullptr;
  QPushButton* close_ = nullptr;
  QCheckBox* del_setup_ = nullptr;
  std::array<QPushButton*, 2> site_buttons_{};
  QLabel* no_sites_ = nullptr;
};

}  // namespace mx::ui
