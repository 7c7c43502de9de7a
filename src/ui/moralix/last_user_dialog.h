#pragma once

#include "preferences/name.h"
#include "ui/moralix/tutor_dialog.h"

class QPushButton;

// The start-up question whether the student who used the tutor last is at the keyboard: a small
// window without a title bar, with "&YES", "&NO" (only when a name is stored) and "&Quit MX".
namespace mx::ui {

class LastUserDialog : public TutorDialog {
  Q_OBJECT
 public:
  using Answer = LastUserAnswer;

  LastUserDialog(DialogHost& host, const Identity& identity, QWidget* parent);

  Answer answer() const { return answer_; }
  QPushButton* yes_button() { return yes_; }
  QPushButton* no_button() { return no_; }  // nullptr without a stored name
  QPushButton* quit_button() { return quit_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Answered(Answer answer);

  Answer answer_ = Answer::kYes;
  QPushButton* yes_;
  QPushButton* no_ = nullptr;
  QPushButton* quit_;
};

}  // namespace mx::ui
