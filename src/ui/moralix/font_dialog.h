#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "preferences/font_choice.h"
#include "ui/moralix/tutor_dialog.h"

// The font dialog: the faces the computer has, five quick buttons for faces that work well, and
// a size box whose first entry is the automatic size. Each choice is tried on the screen at
// once; the controller keeps it on OK and puts the first font back on Cancel.
namespace mx::ui {

class FontDialog : public TutorDialog {
  Q_OBJECT
 public:
  struct Setup {
    FontChoice font;                 // the font in use
    std::vector<std::string> faces;  // the faces offered (Windows-1252)
    std::string automatic_points;    // the automatic size in points
    int pixels_per_inch = 96;
    bool mac_wrapper = false;
  };

  // try_font: applies a font to the screen.
  FontDialog(DialogHost& host, Setup setup, std::function<void(const FontChoice&)> try_font,
             QWidget* parent);

  const FontChoice& font() const { return font_; }
  QListWidget* face_list() const { return faces_; }
  QComboBox* size_box() const { return size_; }
  QPushButton* quick_button(std::size_t index) const { return quick_.at(index); }

 private:
  void QuickFace(std::string_view prefix);
  void FaceOrSizeChanged();

  Setup setup_;
  std::function<void(const FontChoice&)> try_font_;
  FontChoice font_;
  QListWidget* faces_;
  QComboBox* size_;
  std::vector<QPushButton*> quick_;
};

}  // namespace mx::ui
