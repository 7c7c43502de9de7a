/*
 * Test doubles for the platform services. Each one stores every request in public fields that
 * tests inspect, and reports success without touching the system. Answers to questions are queued
 * beforehand by the test. The recorded effects and pieces are views into the caller's bytes, which
 * must outlive the checks.
 */
#pragma once

#include <deque>
#include <vector>

#include "platform/audio.h"
#include "platform/services.h"
#include "platform/speech.h"

// Services for tests: they record what the program asked for and return at once.
namespace mx::platform {

class RecordingMessageService : public MessageService {
 public:
  void ShowMessage(QWidget*, const std::string& text) override { messages.push_back(text); }
  // Questions take their answers from the queue; No when it is empty.
  bool AskYesNo(QWidget*, const std::string& text, bool) override {
    questions.push_back(text);
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::deque<bool> answers;
};

class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const QUrl& url) override {
    opened.push_back(url);
    // Always reports success, so callers take their success path.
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
  // The working folder argument is not recorded.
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
  void Configure(double new_rate, const QString& new_voice) override {
    rate = new_rate;
    voice = new_voice;
  }
  QStringList Voices() override { return voices; }
  std::vector<std::string> spoken;
  int stops = 0;
  double rate = 0;
  QString voice;
  // Two voices are preset so tests have a list to choose from; Configure accepts any name without
  // checking it.
  QStringList voices = {QStringLiteral("Anna"), QStringLiteral("Ben")};
};

// An engine that records what it was told to say.
class RecordingSpeechEngine : public SpeechEngine {
 public:
  void Say(const QString& text) override { said.push_back(text); }
  void Stop() override { ++stops; }
  void Configure(double new_rate, const QString& new_voice) override {
    rate = new_rate;
    voice = new_voice;
  }
  // Unlike RecordingSpeech, offers no voices.
  QStringList Voices() override { return {}; }
  QString EngineName() override { return QStringLiteral("recording"); }
  QStringList said;
  int stops = 0;
  double rate = 0;
  QString voice;
};

// Remembers what was played; music "plays" until stopped.
class RecordingAudioOutput : public AudioOutput {
 public:
  // Only the view is stored, so the wave bytes must stay valid while the test reads effects.
  void PlayEffect(std::string_view wave_file) override { effects.push_back(wave_file); }
  void PlayMusic(std::string_view midi_file) override {
    pieces.push_back(midi_file);
    playing = true;
  }
  void StopMusic() override {
    ++stops;
    playing = false;
  }
  bool MusicPlaying() const override { return playing; }
  void SetVolume(int value) override { volume = value; }
  void Prepare() override { ++prepared; }

  std::vector<std::string_view> effects;
  std::vector<std::string_view> pieces;
  bool playing = false;
  int stops = 0;
  // -1 shows SetVolume was never called, since real volumes lie in 0 to 65535.
  int volume = -1;
  int prepared = 0;
};

}  // namespace mx::platform
