#pragma once

#include <fluidsynth/types.h>

#include <QString>
#include <future>
#include <string_view>

// Plays standard MIDI files from memory with FluidSynth and a General-MIDI soundfont. The
// synthesizer and soundfont are set up once, in the background, and kept; the connection to the
// sound system is open only while a piece plays.
namespace mx::platform {

class MusicSynth {
 public:
  explicit MusicSynth(QString soundfont);
  ~MusicSynth();
  MusicSynth(const MusicSynth&) = delete;
  MusicSynth& operator=(const MusicSynth&) = delete;

  void Play(std::string_view midi_file);
  void Stop();
  // A piece is playing (false once it has reached its end).
  bool Playing() const;
  // A piece has reached its end and its last notes have died away: Stop() can close the output.
  bool Finished() const;
  void SetGain(double gain);
  // Starts loading the soundfont in the background.
  void Prepare();

 private:
  // Waits for the synthesizer; false when it could not be set up.
  bool EnsureSynth();
  bool Load();

  QString soundfont_;
  std::future<bool> loading_;
  bool ready_ = false;
  double gain_ = 1.0;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  fluid_player_t* player_ = nullptr;
};

}  // namespace mx::platform
