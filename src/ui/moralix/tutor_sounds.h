#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

#include "common/random.h"
#include "shell/settings.h"
#include "shell/sounds.h"

namespace mx::platform {
class AudioOutput;
class ProgramLauncher;
}  // namespace mx::platform

// The tutor's sounds on the platform's output: a random effect or piece that repeats none of the
// last ones, stopping the music, the volume commands with the volume shown in a window's title,
// and the desktop's volume control. The volume is the program's own, kept in the settings file.
namespace mx::ui {

class TutorSounds : public QObject {
 public:
  TutorSounds(platform::AudioOutput& audio, platform::ProgramLauncher& launcher, Random& random,
              Settings& settings);
  ~TutorSounds() override;

  void PlayEffect();
  // Stops any music first.
  void PlayMusic();
  void StopMusic();
  bool MusicPlaying() const;
  // Loads what playing needs, so that the first sound starts at once.
  void Prepare();

  void VolumeUp();
  void VolumeDown();
  int volume() const { return volume_; }
  // Where "Volume = N" is shown after a change: the main window's title...
  void SetVolumeDisplay(std::function<void(const std::string&)> display);
  // ...or, while it is open, the Sound Effects dialog's (nullptr: the main window's again).
  void OverrideVolumeDisplay(std::function<void(const std::string&)> display);

  // Starts the first installed of the desktop's volume control programs; false when there is
  // none.
  bool OpenVolumeControl();

  const std::string& effect_history() const { return effects_.history(); }
  const std::string& music_history() const { return music_.history(); }

 private:
  void SetVolume(int volume);

  platform::AudioOutput& audio_;
  platform::ProgramLauncher& launcher_;
  Random& random_;
  Settings& settings_;
  NoRepeatDraw effects_ = EffectDraw();
  NoRepeatDraw music_ = MusicDraw();
  int volume_ = kMaxVolume;
  std::function<void(const std::string&)> display_;
  std::function<void(const std::string&)> override_;
  // Turning the wheel gives many steps in a row: the settings file is written once they end.
  QTimer save_volume_;
};

}  // namespace mx::ui
