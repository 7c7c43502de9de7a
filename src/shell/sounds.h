#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/random.h"
#include "shell/settings.h"
#include "shell/tutor_settings.h"

// Sounds and music: the random choice that never repeats a recent sound, the volume steps, the
// Sound Effects dialog's texts and rules, and the moments that end the music.
namespace mx {

// The built-in sounds: resources of type "WAVE" named "A" to "R" and "MIDI" named "A" to "Z".
inline constexpr std::string_view kEffectResourceType = "WAVE";
inline constexpr std::string_view kMusicResourceType = "MIDI";
inline constexpr int kEffectCount = 18;
inline constexpr int kMusicCount = 26;

// The synthesizer's gain for the music at full volume. The built-in pieces are made to an even
// loudness, about 35 dB below full scale at FluidSynth's default gain of 0.2; five times that
// brings them near the effects' loudness and still well clear of clipping.
inline constexpr double kMusicGain = 1.0;

// Draws lower-case letters from "a" onwards at random, never one that is in the history of the
// last draws. The history starts as "z" letters, so with fewer than 26 letters nothing is barred
// at first, and with all 26 "z" stays barred until the history has filled with real draws.
class NoRepeatDraw {
 public:
  NoRepeatDraw(int letters, std::string history);

  // Reseeds the generator, draws until the letter is not in the history, then drops the
  // history's first letter and appends the new one.
  char Next(Random& random);
  const std::string& history() const { return history_; }

 private:
  int letters_;
  std::string history_;
};

// Sound effects: 18 letters, a history of 12, so 13 effects in a row all differ.
NoRepeatDraw EffectDraw();
// Music: 26 letters, a history of 10, so 11 pieces in a row all differ and the first ten are
// never "z".
NoRepeatDraw MusicDraw();

// The resource name of a drawn letter ("a" -> "A"; resource names ignore letter case).
std::string SoundResourceName(char letter);

// Volume: one value from 0 to 65535 for both channels.
inline constexpr int kMaxVolume = 65535;
// The two channels' mean, as the volume commands read it.
int AverageVolume(int left, int right);
// 500 below 4000, 1000 below 10000, else 2000.
int VolumeStep(int volume);
int VolumeUp(int volume);
int VolumeDown(int volume);
// "Volume = " and the value in percent, rounded down: 30000 shows 45.
std::string VolumeTitle(int volume);

// The three sound options ("Noisy", "Music1", "Music2").
struct SoundOptions {
  bool error_sounds = false;  // a sound effect on a wrong answer
  bool finish_music = false;  // music when an exercise is completed
  bool start_music = false;   // music while the last-user question is shown at start
  bool operator==(const SoundOptions&) const = default;
};

// The three options of the tutor's options, and back.
SoundOptions SoundOptionsOf(const TutorSettings& options);
void SetSoundOptions(TutorSettings& options, const SoundOptions& sounds);
// The options as the settings file holds them now.
SoundOptions StoredSoundOptions(const Settings& settings);

// The settings OK writes: each option whose state differs from the stored one, as "1" or "0".
std::vector<std::pair<std::string_view, std::string>> SoundOptionWrites(const SoundOptions& stored,
                                                                        const SoundOptions& chosen);

// The Sound Effects dialog.
namespace sounds_dialog {
inline constexpr std::string_view kTitle = "Sound Effects";
inline constexpr std::string_view kErrorSounds = "&Sounds when make error";
inline constexpr std::string_view kFinishMusic = "&Music when finish exercise";
inline constexpr std::string_view kStartMusic = "Music when &program starts";
inline constexpr std::string_view kVolumeUp = "Volume &Up";
inline constexpr std::string_view kVolumeDown = "Volume &Down";
inline constexpr std::string_view kVolumeControl = "Volume &Control";
inline constexpr std::string_view kNote =
    "Also adjust volume by holding down CTRL and spining mousewheel, or (on a touchscreen) by "
    "pinching in or out.";
inline constexpr std::string_view kSpoken =
    "Welcome to the dialog box for setting sound effects. Hit the ESCAPE key to exit from this "
    "dialog box.";
}  // namespace sounds_dialog

// The dialog's check boxes by their identifiers.
enum class SoundBox { kErrorSounds = 501, kFinishMusic = 502, kStartMusic = 503 };

// What a click on a check box plays as a sample (the options themselves change only on OK):
// ticking the error box stops the music and plays an effect; either music box stops the music
// and, when it is now ticked, plays a piece.
struct SoundSample {
  bool stop_music = false;
  bool play_effect = false;
  bool play_music = false;
};
SoundSample SampleForClick(SoundBox box, bool ticked_now);

// The moments that may end the music.
enum class MusicStop {
  kNewPiece,              // before every new piece
  kMenuOpened,            // any menu of the main window opens
  kScreenClicked,         // a left click on the screen: only with finish music on
  kLastUserDialogClosed,  // the start-up question has been answered
  kSoundsDialogClosed,    // the Sound Effects dialog closes, either way
  kSoundsDialogMusicBox,  // a click on one of the dialog's music boxes
};
bool StopsMusic(MusicStop moment, const SoundOptions& options);

// The desktop's volume control: the programs tried in order, the first one installed is started.
struct ProgramCall {
  std::string program;
  std::vector<std::string> arguments;
};
const std::vector<ProgramCall>& VolumeControlPrograms();
inline constexpr std::string_view kNoVolumeControlMessage =
    "No volume control program was found on this computer (such as pavucontrol or the "
    "desktop's sound settings).\r\n\r\nThe volume of Moralix's own sounds can still be changed "
    "with Volume Up and Volume Down in the Sound Effects dialog, with Alt+= and Alt+-, or by "
    "holding down Ctrl and turning the mouse wheel.";

}  // namespace mx
