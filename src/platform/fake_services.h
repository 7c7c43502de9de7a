#pragma once

#include <vector>

#include "platform/services.h"

// Services for tests: they record what the program asked for and return at once.
namespace mx::platform {

class RecordingMessageService : public MessageService {
 public:
  void ShowMessage(QWidget*, const std::string& text) override { messages.push_back(text); }
  // Questions are recorded and answered with answer_yes.
  bool AskYesNo(QWidget*, const std::string& text) override {
    questions.push_back(text);
    return answer_yes;
  }
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  bool answer_yes = false;
};

class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const QUrl& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<QUrl> opened;
};

class RecordingProgramLauncher : public ProgramLauncher {
 public:
  struct Launch {
    QString program;
    QStringList arguments;
  };
  bool Start(const QString& program, const QStringList& arguments, const QString&) override {
    started.push_back({program, arguments});
    return true;
  }
  std::vector<Launch> started;
};

class RecordingSpeech : public Speech {
 public:
  void Speak(const std::string& text) override { spoken.push_back(text); }
  void StopSpeaking() override { ++stops; }
  std::vector<std::string> spoken;
  int stops = 0;
};

}  // namespace mx::platform
