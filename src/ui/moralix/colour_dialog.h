#pragma once

#include <QButtonGroup>
#include <functional>

#include "ui/moralix/tutor_dialog.h"

// The colour dialog: the three saturations and the eleven schemes as radio buttons. Each choice
// is tried at once (the screen and the dialog itself take the new colours); the controller keeps
// it on OK and puts the first colours back on Cancel.
namespace mx::ui {

class ColourDialog : public TutorDialog {
  Q_OBJECT
 public:
  // try_colours: applies a scheme and saturation and returns the colours they give.
  ColourDialog(DialogHost& host, int scheme, int saturation,
               std::function<ColourPair(int scheme, int saturation)> try_colours, QWidget* parent);

  int scheme() const { return schemes_.checkedId(); }
  int saturation() const { return saturations_.checkedId(); }
  QAbstractButton* scheme_button(int scheme) const { return schemes_.button(scheme); }
  QAbstractButton* saturation_button(int saturation) const {
    return saturations_.button(saturation);
  }

 private:
  void Choose();

  std::function<ColourPair(int, int)> try_colours_;
  QButtonGroup saturations_;
  QButtonGroup schemes_;
};

}  // namespace mx::ui
