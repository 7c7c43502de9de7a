#pragma once

#include <QObject>
#include <QPointer>

#include "shell/tutor_session.h"
#include "ui/moralix/tutor_dialog.h"

namespace mx::platform {
class MessageService;
class Speech;
}  // namespace mx::platform

// The main window's side of every tutor dialog: placement over the window, the dialog colours,
// the dialog on show, the spoken prompts, and the Alt keys that post commands.
namespace mx::ui {

class CommandRegistry;
class ScreenPresenter;

class TutorDialogHost : public QObject, public DialogHost {
  Q_OBJECT
 public:
  TutorDialogHost(QWidget& window, TutorSession& session, CommandRegistry& commands,
                  ScreenPresenter& presenter, platform::MessageService& messages,
                  platform::Speech& speech);

  // The dialog that is open, or nullptr.
  QDialog* dialog_on_show() const { return dialog_on_show_; }

  QWidget* host_window() override { return &window_; }
  bool startup_phase() const override { return session_.startup_phase(); }
  const ColourPair& colours() const override { return session_.colours(); }
  bool HandleDialogAltKey(QDialog* dialog, char key) override;
  void SpeakPrompt(const std::string& text) override;
  void RememberSpoken(const std::string& text) override;
  void ShowMessage(QWidget* owner, const std::string& text) override;
  bool automatic_reading() const override { return session_.auditory().automatic_reading; }
  void DialogOpened(QDialog* dialog) override;
  void DialogClosed(QDialog* dialog) override;

 private:
  QWidget& window_;
  TutorSession& session_;
  CommandRegistry& commands_;
  ScreenPresenter& presenter_;
  platform::MessageService& messages_;
  platform::Speech& speech_;
  QPointer<QDialog> dialog_on_show_;
};

}  // namespace mx::ui
