#pragma once

#include <QDialog>
#include <QPushButton>
#include <string>

#include "preferences/colours.h"

// What every dialog of the two programs does: it takes the dialog colours, stands over the main
// window, is the dialog on show while open, hands its spoken prompts to the speech hooks, and
// passes Alt+digit keys (and Alt+Backspace, Alt+-, Alt+=) to the main window's auditory-mode
// handler (a program without one declines them).
namespace mx::ui {

// The main window's side of that contract.
class DialogHost {
 public:
  virtual ~DialogHost() = default;
  virtual QWidget* host_window() = 0;
  virtual bool startup_phase() const = 0;
  virtual const ColourPair& colours() const = 0;
  // An Alt+character inside a dialog; true when it started a command for which the dialog has
  // closed itself first.
  virtual bool HandleDialogAltKey(QDialog* dialog, char key) = 0;
  // The prompt becomes the last spoken message and goes to the speech output.
  virtual void SpeakPrompt(const std::string& text) = 0;
  // Sets the last spoken message without speaking it.
  virtual void RememberSpoken(const std::string& text) = 0;
  // A message box owned by the dialog (Windows-1252 text).
  virtual void ShowMessage(QWidget* owner, const std::string& text) = 0;
  // Automatic reading of problems (auditory mode) is on.
  virtual bool automatic_reading() const = 0;
  virtual void DialogOpened(QDialog* dialog) = 0;
  virtual void DialogClosed(QDialog* dialog) = 0;
};

// A push button whose accessible name is its caption without the "&" marks and line breaks.
QPushButton* NamedButton(const QString& caption, QWidget* parent);

class ProgramDialog : public QDialog {
  Q_OBJECT
 public:
  ProgramDialog(DialogHost& host, QWidget* parent);

  // Places the dialog again (the main window moved or resized).
  void PlaceOverMainWindow();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

  DialogHost& host_;

 private:
  bool registered_ = false;
};

}  // namespace mx::ui
