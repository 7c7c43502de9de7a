#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <string>

class QWidget;

// The desktop services the windows use, behind small interfaces so that tests can replace them
// (a message box in a test would wait for a click that never comes).
namespace mx::platform {

// Message boxes captioned with the program's name and owned by a window.
class MessageService {
 public:
  virtual ~MessageService() = default;
  // A message with an OK button; returns when it is closed. text: Windows-1252.
  virtual void ShowMessage(QWidget* owner, const std::string& text) = 0;
  // The same with the error icon.
  virtual void ShowError(QWidget* owner, const std::string& text) { ShowMessage(owner, text); }
  // A question with Yes and No buttons (a warning icon when warning is set); true for Yes.
  virtual bool AskYesNo(QWidget* owner, const std::string& text, bool warning) = 0;
};

// Opening web addresses, mail links and documents with the desktop's default programs.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool Open(const QUrl& url) = 0;
};

// Starting programs (another copy of the tutor, the score processor).
class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  virtual bool Start(const QString& program, const QStringList& arguments,
                     const QString& working_folder) = 0;
};

// The speech hooks of auditory mode: every prompt is composed and handed to Speak (Windows-1252
// text); the implementation decides whether it is heard (platform/speech.h).
class Speech {
 public:
  virtual ~Speech() = default;
  virtual void Speak(const std::string& text) = 0;
  virtual void StopSpeaking() = 0;
  // The voice: rate -1.0 (slow) .. 1.0 (fast), and a name from Voices() (empty: the default).
  virtual void Configure(double /*rate*/, const QString& /*voice*/) {}
  virtual QStringList Voices() { return {}; }
};

// The real services.
class QtMessageService : public MessageService {
 public:
  explicit QtMessageService(QString caption) : caption_(std::move(caption)) {}
  void ShowMessage(QWidget* owner, const std::string& text) override;
  void ShowError(QWidget* owner, const std::string& text) override;
  bool AskYesNo(QWidget* owner, const std::string& text, bool warning) override;

 private:
  QString caption_;
};

class DesktopUrlOpener : public UrlOpener {
 public:
  bool Open(const QUrl& url) override;
};

class DetachedProgramLauncher : public ProgramLauncher {
 public:
  bool Start(const QString& program, const QStringList& arguments,
             const QString& working_folder) override;
};

}  // namespace mx::platform
