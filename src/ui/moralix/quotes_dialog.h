#pragma once

#include <QRadioButton>
#include <functional>

#include "ui/moralix/tutor_dialog.h"

// The quotes dialog: fancy (typographic) or plain quotation marks, tried on the screen at once;
// the controller keeps the choice on OK and puts the first one back on Cancel.
namespace mx::ui {

class QuotesDialog : public TutorDialog {
  Q_OBJECT
 public:
  // try_quotes: shows the screen with fancy (true) or plain quotes.
  QuotesDialog(DialogHost& host, bool fancy, std::function<void(bool fancy)> try_quotes,
               QWidget* parent);

  bool fancy() const { return fancy_->isChecked(); }
  QRadioButton* fancy_button() const { return fancy_; }
  QRadioButton* plain_button() const { return plain_; }

 private:
  QRadioButton* fancy_;
  QRadioButton* plain_;
};

}  // namespace mx::ui
