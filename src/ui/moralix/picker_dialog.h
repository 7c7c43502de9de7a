#pragma once

#include <QListWidget>
#include <optional>
#include <string>

#include "content/catalogue.h"
#include "ui/moralix/tutor_dialog.h"

class QPushButton;

// "Sets": the exercise picker. The student picks a book, then an exercise of that book.
namespace mx::ui {

class PickerDialog : public TutorDialog {
  Q_OBJECT
 public:
  // book_value: the picker's book state (100 for the first book), kept by the caller for the
  // program's lifetime and updated here. current_exercise: preselected when listed.
  PickerDialog(DialogHost& host, const Catalogue& catalogue, int& book_value,
               std::string current_exercise, QWidget* parent);

  // The set to start, once the student chose one.
  const std::optional<std::string>& chosen_set() const { return chosen_set_; }

  QListWidget* books() { return books_; }
  QListWidget* exercises() { return exercises_; }
  QPushButton* ok_button() { return ok_; }

  void accept() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillExercises();
  void BookSelected();
  void ExerciseSelected();

  const Catalogue& catalogue_;
  int& book_value_;
  std::string current_exercise_;
  std::string spoken_prefix_;
  std::optional<std::string> chosen_set_;
  QListWidget* books_;
  QListWidget* exercises_;
  QPushButton* ok_;
};

}  // namespace mx::ui
