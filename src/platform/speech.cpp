#include "platform/speech.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

#include "platform/program_modules.h"
#include "platform/text.h"
#include "tutoring/auditory.h"

namespace mx::platform {

void VoiceSpeech::Speak(const std::string& text) {
  if (!audible_ || !audible_()) return;
  std::string spoken = SpeechText(text);
  if (spoken.empty()) return;
  engine_.Say(ToQString(spoken));
}

void VoiceSpeech::StopSpeaking() {
  engine_.Stop();
}

LoadableSpeechEngine::LoadableSpeechEngine() = default;

LoadableSpeechEngine::~LoadableSpeechEngine() = default;

SpeechEngine* LoadableSpeechEngine::Loaded() {
  if (!tried_) {
    tried_ = true;
    // The library stays loaded for the rest of the run.
    auto create = reinterpret_cast<CreateSpeechEngineFunction>(
        LoadProgramModule(QStringLiteral("mx_speech"), kCreateSpeechEngineSymbol));
    if (create != nullptr) {
      loaded_.reset(create());
      loaded_->Configure(rate_, voice_);
    }
  }
  return loaded_.get();
}

void LoadableSpeechEngine::Say(const QString& text) {
  if (SpeechEngine* engine = Loaded()) engine->Say(text);
}

void LoadableSpeechEngine::Stop() {
  // Nothing was said before the engine was loaded, so there is nothing to stop.
  if (loaded_ != nullptr) loaded_->Stop();
}

void LoadableSpeechEngine::Configure(double rate, const QString& voice) {
  rate_ = rate;
  voice_ = voice;
  if (loaded_ != nullptr) loaded_->Configure(rate, voice);
}

QStringList LoadableSpeechEngine::Voices() {
  SpeechEngine* engine = Loaded();
  return engine != nullptr ? engine->Voices() : QStringList();
}

QString LoadableSpeechEngine::EngineName() {
  SpeechEngine* engine = Loaded();
  return engine != nullptr ? engine->EngineName() : QString();
}

bool ScreenReaderRunning() {
  QByteArray forced = qgetenv("MORALIX_SCREEN_READER");
  if (!forced.isEmpty()) return forced == "1";
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  // One call with a short timeout (no introspection): the start must not wait on the bus.
  QDBusMessage get = QDBusMessage::createMethodCall(
      QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
  QDBusReply<QDBusVariant> reply = bus.call(get, QDBus::Block, 500);
  return reply.isValid() && reply.value().variant().toBool();
}

}  // namespace mx::platform
