#pragma once

#include <QComboBox>
#include <QSize>

#include "reports/score_processor.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
class QFont;
class QIcon;

// The controls of the score processor's main window, arranged in one of its four layouts.
namespace mx::ui {

// An editable drop-down box that says when its list is about to open and when it loses the
// focus (the collection box refills its list then, and views a changed name).
class BoxComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  void showPopup() override;

 signals:
  void popupAboutToShow();
  void focusLeft();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

struct TallyControls {
  QLabel* heading = nullptr;  // "info"
  QProgressBar* progress = nullptr;
  QLabel* students_title = nullptr;
  QListWidget* students = nullptr;
  QLabel* exercises_title = nullptr;
  QListWidget* exercises = nullptr;
  QGroupBox* show_frame = nullptr;
  QRadioButton* all = nullptr;
  QRadioButton* selected = nullptr;
  QGroupBox* from_frame = nullptr;
  QRadioButton* every_student = nullptr;
  QRadioButton* one_student = nullptr;
  QGroupBox* location_frame = nullptr;
  QRadioButton* view_file = nullptr;
  BoxComboBox* location = nullptr;
  QPushButton* browse = nullptr;
  QGroupBox* collection_frame = nullptr;
  QRadioButton* view_collection = nullptr;
  BoxComboBox* collection = nullptr;
  QPushButton* open = nullptr;
  QLabel* drives_title = nullptr;
  QListWidget* drives = nullptr;
  QCheckBox* autorecord = nullptr;
  QPushButton* record = nullptr;
};

// Builds the controls on the parent in the layout's arrangement: the lists and options on the
// left and the boxes and drives on the right, or (portrait) everything in one column with the
// drive list at the bottom.
TallyControls BuildTallyControls(QWidget* parent, TallyLayout layout);

// The program's icon: a table of scores.
QIcon TallyIcon();

// The window's font (Bitstream Vera Serif, 11 points or 13 in the big layouts).
QFont TallyFont(TallyLayout layout);
// The window's first size: 310 x 207 dialog units, 228 x 288 in portrait, in the font's units.
QSize TallyWindowSize(TallyLayout layout);

}  // namespace mx::ui
