#pragma once

#include <functional>
#include <memory>

#include "shell/sounds.h"
#include "ui/moralix/feature_controller.h"

// Sounds and music: the Sound Effects dialog (command 305 and the first run's step), the volume
// commands (330 volume control, 777 softer, 778 louder, Ctrl with the wheel), the wrong-answer
// effect, the completion music, the greeting music at start, and what stops the music (a menu
// opening, a click on the screen, the start-up question closing, the dialog closing).
namespace mx::ui {

class SoundsDialog;
class TutorSounds;

class SoundController : public FeatureController {
  Q_OBJECT
 public:
  explicit SoundController(TutorContext& context);
  ~SoundController() override;
  void Register(CommandRegistry& commands) override;

  TutorSounds& sounds() { return *sounds_; }

 private:
  SoundOptions options() const;
  // The dialog; done (when given) runs once it has closed.
  void OpenSoundsDialog(std::function<void()> done);
  void Store(const SoundOptions& chosen);
  void OpenVolumeControl();
  void StopMusicFor(MusicStop moment);
  // Loads the sound output in good time once a sound may be wanted, but not during the start.
  void PrepareWhenWanted();

  std::unique_ptr<TutorSounds> sounds_;
};

}  // namespace mx::ui
