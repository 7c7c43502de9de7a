#include <QTextToSpeech>
#include <QVoice>

#include "platform/speech.h"

namespace mx::platform {

namespace {

// The engine to use: speech-dispatcher, which speaks through the desktop's own voices and
// settings. Qt 6.4's flite engine crashes the program when speech is stopped while it speaks
// (its audio output is torn down twice), which auditory mode does at every new screen; it is
// used only when asked for by name.
QString ChooseEngine() {
  QStringList available = QTextToSpeech::availableEngines();
  QString wanted = qEnvironmentVariable("MORALIX_SPEECH_ENGINE");
  if (wanted.isEmpty()) wanted = QStringLiteral("speechd");
  return available.contains(wanted) ? wanted : QString();
}

class QtSpeechEngine : public SpeechEngine {
 public:
  QtSpeechEngine() : name_(ChooseEngine()) {
    if (!name_.isEmpty()) speech_ = std::make_unique<QTextToSpeech>(name_);
    if (speech_ != nullptr && speech_->state() == QTextToSpeech::Error) {
      speech_.reset();
      name_.clear();
    }
  }
  void Say(const QString& text) override {
    if (speech_ == nullptr) return;
    Stop();
    speech_->say(text);
  }
  void Stop() override {
    // Always: the engine reports Speaking only some time after say().
    if (speech_ != nullptr) speech_->stop();
  }
  void Configure(double rate, const QString& voice) override {
    if (speech_ == nullptr) return;
    speech_->setRate(rate);
    if (voice.isEmpty()) return;
    for (const QVoice& candidate : speech_->availableVoices()) {
      if (candidate.name() == voice) speech_->setVoice(candidate);
    }
  }
  QStringList Voices() override {
    QStringList names;
    if (speech_ == nullptr) return names;
    for (const QVoice& voice : speech_->availableVoices()) names.push_back(voice.name());
    return names;
  }
  QString EngineName() override { return name_; }

 private:
  QString name_;
  std::unique_ptr<QTextToSpeech> speech_;
};

}  // namespace

std::unique_ptr<SpeechEngine> MakeQtSpeechEngine() {
  return std::make_unique<QtSpeechEngine>();
}

}  // namespace mx::platform

extern "C" Q_DECL_EXPORT mx::platform::SpeechEngine* mx_create_speech_engine() {
  return mx::platform::MakeQtSpeechEngine().release();
}
