#pragma once

#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <vector>

#include "preferences/name.h"
#include "ui/moralix/tutor_dialog.h"

class QPushButton;
class QLabel;

// "Namet": the student's first and last name, typed on the keyboard or on the on-screen keys.
namespace mx::ui {

// A name field of at most ten characters that reports typing beyond the limit.
class NameField : public QLineEdit {
  Q_OBJECT
 public:
  explicit NameField(QWidget* parent);

 signals:
  void overflowed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class NameDialog : public TutorDialog {
  Q_OBJECT
 public:
  // store: called with the capitalised names when OK changes the identity.
  NameDialog(DialogHost& host, Identity stored, std::function<void(const Identity&)> store,
             QWidget* parent);

  NameField* first_field() { return first_; }
  NameField* last_field() { return last_; }
  // The on-screen key with this caption ("Q", "<del", "cap" ...), or nullptr.
  QPushButton* key(const QString& caption) const;
  QPushButton* ok_button() { return ok_; }
  QPushButton* cancel_button() { return cancel_; }
  NameField* remembered_field() const { return remembered_; }
  bool caps() const { return caps_; }
  // One tick of the one-second timer: after five ticks with the focus away from the remembered
  // field (the first tick, when the dialog has just opened), the focus goes back to it.
  void TimerTick();

  void accept() override;

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refocus();
  void PressKey(const QString& caption);
  void ToggleCaps();
  void FilterField(NameField* field);
  void Flash();
  std::string FieldText(const NameField* field) const;
  void SpeakFieldPrompt(NameField* field);

  Identity stored_;
  std::function<void(const Identity&)> store_;
  NameField* first_;
  NameField* last_;
  NameField* remembered_;
  QPushButton* ok_;
  QPushButton* cancel_;
  std::vector<QPushButton*> letter_keys_;
  std::vector<QPushButton*> keys_;
  QTimer timer_;
  int away_count_ = 10;
  bool caps_ = true;
  int flash_generation_ = 0;
};

}  // namespace mx::ui
