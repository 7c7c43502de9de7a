/*
 * Plays sound through a module loaded only on first need. The module's factory is looked up by
 * kAudioFactorySymbol and called with the soundfont path from FindSoundfont. Each LazyAudioOutput
 * call is then forwarded to the backend the factory returns. When there is no backend, calls do
 * nothing.
 */
#include "platform/audio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/program_modules.h"

namespace mx::platform {

namespace {

using Factory = AudioOutput* (*)(const char* soundfont);

Factory LoadFactory() {
  return reinterpret_cast<Factory>(
      LoadProgramModule(QStringLiteral("mx_audio"), kAudioFactorySymbol));
}

}  // namespace

LazyAudioOutput::LazyAudioOutput() = default;
LazyAudioOutput::~LazyAudioOutput() = default;

// tried_ is set before loading, so a missing module or a null factory result is tried once only. A
// volume set earlier is handed to the new backend here.
AudioOutput* LazyAudioOutput::Backend() {
  if (!tried_) {
    tried_ = true;
    if (Factory factory = LoadFactory()) {
      backend_.reset(factory(FindSoundfont().toUtf8().constData()));
      if (backend_) backend_->SetVolume(volume_);
    }
  }
  return backend_.get();
}

void LazyAudioOutput::PlayEffect(std::string_view wave_file) {
  if (AudioOutput* backend = Backend()) backend->PlayEffect(wave_file);
}

void LazyAudioOutput::PlayMusic(std::string_view midi_file) {
  if (AudioOutput* backend = Backend()) backend->PlayMusic(midi_file);
}

// Uses backend_ rather than Backend(), so stopping never loads the module; MusicPlaying does the
// same.
void LazyAudioOutput::StopMusic() {
  // Nothing can be playing before the module is loaded.
  if (backend_) backend_->StopMusic();
}

bool LazyAudioOutput::MusicPlaying() const {
  return backend_ && backend_->MusicPlaying();
}

void LazyAudioOutput::SetVolume(int volume) {
  volume_ = volume;
  if (backend_) backend_->SetVolume(volume);
}

void LazyAudioOutput::Prepare() {
  if (AudioOutput* backend = Backend()) backend->Prepare();
}

QString FindSoundfont() {
  QString chosen = qEnvironmentVariable("MORALIX_SOUNDFONT");
  // A set variable that names no file gives an empty result, without trying the known paths.
  if (!chosen.isEmpty()) return QFileInfo(chosen).isFile() ? chosen : QString();
  // The small TimGM6mb first: it loads in a blink and sounds well for these pieces.
  const char* const known[] = {
      "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/soundfonts/default.sf2",    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
      "/usr/share/soundfonts/FluidR3_GM.sf2",
  };
  for (const char* path : known) {
    if (QFileInfo(QString::fromLatin1(path)).isFile()) return QString::fromLatin1(path);
  }
  return QString();
}

QString FindProgram(const QString& name) {
  return QStandardPaths::findExecutable(name);
}

}  // namespace mx::platform
