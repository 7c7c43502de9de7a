#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/moralix/tutor_dialog.h"

class QCheckBox;
class QPushButton;

// A question with a few answers as buttons, and a check box where one is given: leaving an
// exercise under way, and taking up an exercise kept for later.
namespace mx::ui {

class ChoiceDialog : public TutorDialog {
  Q_OBJECT
 public:
  // question, answers and check_box: Windows-1252 text (the answers with "&" before their key).
  // escape_answer: the answer that Escape and the close box give. An empty check_box: none.
  ChoiceDialog(DialogHost& host, const std::string& question,
               const std::vector<std::string_view>& answers, int escape_answer,
               std::string_view check_box, QWidget* parent);

  const std::string& question() const { return question_; }
  // The index of the answer given.
  int answer() const { return answer_; }
  bool checked() const;
  QPushButton* button(int index) const { return buttons_.at(index); }
  QCheckBox* check_box() const { return check_box_; }

 protected:
  void reject() override;

 private:
  std::string question_;
  std::vector<QPushButton*> buttons_;
  QCheckBox* check_box_ = nullptr;
  int escape_answer_;
  int answer_;
};

}  // namespace mx::ui
