#pragma once

#include <QString>
#include <memory>
#include <string_view>

// The tutor's sound output: short effects from wave files and music from standard MIDI files,
// both held in memory, at a volume of the program's own.
namespace mx::platform {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts a wave file and returns at once; an effect still sounding is cut off. The bytes must
  // stay valid while the effect plays (the built-in resources always are).
  virtual void PlayEffect(std::string_view wave_file) = 0;
  // Starts a standard MIDI file and returns at once, in place of any music still playing.
  virtual void PlayMusic(std::string_view midi_file) = 0;
  // Silences the music at once; nothing when none plays.
  virtual void StopMusic() = 0;
  // Whether a piece is playing (false once it has come to its end).
  virtual bool MusicPlaying() const = 0;
  // The volume of effects and music, 0 to 65535.
  virtual void SetVolume(int volume) = 0;
  // Gets ready to play without delay (loads what playing needs); optional.
  virtual void Prepare() {}
};

// The real output. Playing needs Qt Multimedia and FluidSynth, which take a noticeable time to
// load, so they live in a module of their own (mx_audio) that is loaded only when the first
// sound is wanted or Prepare() is called. Without the module, a sound device or a soundfont,
// sounds are silently left out.
class LazyAudioOutput : public AudioOutput {
 public:
  LazyAudioOutput();
  ~LazyAudioOutput() override;

  void PlayEffect(std::string_view wave_file) override;
  void PlayMusic(std::string_view midi_file) override;
  void StopMusic() override;
  bool MusicPlaying() const override;
  void SetVolume(int volume) override;
  void Prepare() override;

  // Whether the module has been loaded (for tests and the start-up benchmark).
  bool loaded() const { return backend_ != nullptr; }

 private:
  AudioOutput* Backend();

  std::unique_ptr<AudioOutput> backend_;
  bool tried_ = false;
  int volume_ = 65535;
};

// The name the module exports its factory under:
// AudioOutput* MxCreateAudioOutput(const char* soundfont), the soundfont's path in UTF-8.
inline constexpr char kAudioFactorySymbol[] = "MxCreateAudioOutput";

// The General-MIDI soundfont music is played with: $MORALIX_SOUNDFONT, or the first found of the
// distributions' usual soundfonts. Empty when there is none.
QString FindSoundfont();

// The full path of an installed program found on the search path; empty when it is not there.
QString FindProgram(const QString& name);

}  // namespace mx::platform
