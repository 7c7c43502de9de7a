#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "platform/services.h"

// Auditory mode's voice: an engine that says text, and the speech hooks on top of it that
// decide whether a prompt is heard and clean it up for the ear.
namespace mx::platform {

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // Says the text, cutting off what was being said. Returns at once.
  virtual void Say(const QString& text) = 0;
  virtual void Stop() = 0;
  // rate: -1.0 (slow) .. 1.0 (fast); voice: a name from Voices(), empty for the default.
  virtual void Configure(double rate, const QString& voice) = 0;
  virtual QStringList Voices() = 0;
  // The engine in use ("speechd", "flite"), or empty when there is none (silent).
  virtual QString EngineName() = 0;
};

// The speech hooks on an engine: a prompt (Windows-1252) is heard only when audible() says so,
// and is handed over as it reads best (mx::SpeechText).
class VoiceSpeech : public Speech {
 public:
  explicit VoiceSpeech(SpeechEngine& engine) : engine_(engine) {}
  void SetAudible(std::function<bool()> audible) { audible_ = std::move(audible); }
  void Speak(const std::string& text) override;
  void StopSpeaking() override;
  void Configure(double rate, const QString& voice) override { engine_.Configure(rate, voice); }
  QStringList Voices() override { return engine_.Voices(); }

 private:
  SpeechEngine& engine_;
  std::function<bool()> audible_;
};

// The engine on Qt TextToSpeech. Its engine is chosen explicitly: MORALIX_SPEECH_ENGINE when
// set, else speech-dispatcher; not installed: silent.
std::unique_ptr<SpeechEngine> MakeQtSpeechEngine();

// The tutor loads the Qt TextToSpeech engine from the module "mx_speech" (beside the program or
// in the installed library folder) on the first word it says, so that a run that never speaks
// never loads it. A module that cannot be loaded
// leaves the voice silent.
class LoadableSpeechEngine : public SpeechEngine {
 public:
  LoadableSpeechEngine();
  ~LoadableSpeechEngine() override;
  void Say(const QString& text) override;
  void Stop() override;
  void Configure(double rate, const QString& voice) override;
  QStringList Voices() override;
  QString EngineName() override;

 private:
  SpeechEngine* Loaded();

  bool tried_ = false;
  std::unique_ptr<SpeechEngine> loaded_;
  double rate_ = 0;
  QString voice_;
};

using CreateSpeechEngineFunction = SpeechEngine* (*)();
inline constexpr const char* kCreateSpeechEngineSymbol = "mx_create_speech_engine";

// Whether a screen reader is running: the AT-SPI bus's "ScreenReaderEnabled" property on the
// session bus. MORALIX_SCREEN_READER ("0" or "1") overrides it.
bool ScreenReaderRunning();

}  // namespace mx::platform
