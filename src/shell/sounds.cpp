/*
 * Implements the rules behind sound and music. NoRepeatDraw picks letters while avoiding a sliding
 * history, and SoundResourceName turns them into upper-case resource names. The volume helpers
 * move one 0 to kMaxVolume value by steps that grow with loudness. The dialog helpers convert
 * between TutorSettings and SoundOptions, list the settings writes for OK, and decide what a
 * check-box click plays. The only state that lasts between calls is each NoRepeatDraw's history
 * and the static program list.
 */
#include "shell/sounds.h"

#include <algorithm>

#include "shell/tutor_settings.h"

namespace mx {

// Out-of-range counts are clamped, e.g. 0 becomes 1 and 40 becomes 26, so 'a' + a draw below
// letters_ stays within 'a' to 'z'.
NoRepeatDraw::NoRepeatDraw(int letters, std::string history)
    : letters_(std::clamp(letters, 1, 26)), history_(std::move(history)) {}

char NoRepeatDraw::Next(Random& random) {
  random.Reseed();
  // A history as long as the alphabet would bar every letter; then the draw takes what comes.
  bool any_free = false;
  // The scan stops at the first letter missing from the history; with the effect draw's twelve 'z'
  // and eighteen letters 'a' to 'r', 'a' is already free.
  for (int i = 0; i < letters_ && !any_free; ++i) {
    any_free = history_.find(static_cast<char>('a' + i)) == std::string::npos;
  }
  char letter = 'a';
  do {
    letter = static_cast<char>('a' + random.RandInt(letters_));
  } while (any_free && history_.find(letter) != std::string::npos);
  // An empty history stays empty and bars nothing; otherwise the window keeps its length, e.g.
  // twelve letters for effects, by dropping the oldest.
  if (!history_.empty()) {
    history_.erase(0, 1);
    history_.push_back(letter);
  }
  return letter;
}

NoRepeatDraw EffectDraw() {
  return NoRepeatDraw(kEffectCount, std::string(12, 'z'));
}

NoRepeatDraw MusicDraw() {
  return NoRepeatDraw(kMusicCount, std::string(10, 'z'));
}

std::string SoundResourceName(char letter) {
  // Only 'a' to 'z' are shifted; any other character is returned unchanged as a one-character
  // name.
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  return std::string(1, letter);
}

int AverageVolume(int left, int right) {
  // Each channel is clamped before the sum, so the mean stays within 0 to kMaxVolume: left 70000
  // and right 1000 give (65535 + 1000) / 2 = 33267.
  return (std::clamp(left, 0, kMaxVolume) + std::clamp(right, 0, kMaxVolume)) / 2;
}

int VolumeStep(int volume) {
  if (volume < 4000) return 500;
  if (volume < 10000) return 1000;
  return 2000;
}

int VolumeUp(int volume) {
  int step = VolumeStep(volume);
  // Comparing the headroom rather than adding first keeps the result at most kMaxVolume: 64000 has
  // step 2000 but only 1535 left, so it gives 65535; 3900 gives 4400.
  return kMaxVolume - volume > step ? volume + step : kMaxVolume;
}

int VolumeDown(int volume) {
  int step = VolumeStep(volume);
  // The step comes from the current value, so 4000 goes down to 3000 but 3000 goes up to 3500; 300
  // drops to 0.
  return volume > step ? volume - step : 0;
}

std::string VolumeTitle(int volume) {
  // 65535 * 100 still fits in an int; 65535 shows 100 and 655 shows 0.
  return "Volume = " + std::to_string(std::clamp(volume, 0, kMaxVolume) * 100 / kMaxVolume);
}

SoundOptions SoundOptionsOf(const TutorSettings& options) {
  return {options.error_sounds, options.finish_music, options.start_music};
}

void SetSoundOptions(TutorSettings& options, const SoundOptions& sounds) {
  options.error_sounds = sounds.error_sounds;
  options.finish_music = sounds.finish_music;
  options.start_music = sounds.start_music;
}

SoundOptions StoredSoundOptions(const Settings& settings) {
  return SoundOptionsOf(LoadTutorSettings(settings));
}

std::vector<std::pair<std::string_view, std::string>> SoundOptionWrites(
    const SoundOptions& stored, const SoundOptions& chosen) {
  std::vector<std::pair<std::string_view, std::string>> writes;
  auto add = [&writes](std::string_view key, bool old_state, bool new_state) {
    // Only changed options produce a pair, so unchanged ones are not rewritten: stored error
    // sounds on and chosen off give just (kNoisy, "0").
    if (old_state != new_state) writes.emplace_back(key, new_state ? "1" : "0");
  };
  add(key::kNoisy, stored.error_sounds, chosen.error_sounds);
  add(key::kMusic1, stored.finish_music, chosen.finish_music);
  add(key::kMusic2, stored.start_music, chosen.start_music);
  return writes;
}

SoundSample SampleForClick(SoundBox box, bool ticked_now) {
  SoundSample sample;
  if (box == SoundBox::kErrorSounds) {
    // Unticking the error box neither stops the music nor plays anything.
    sample.stop_music = sample.play_effect = ticked_now;
  } else {
    // A music box always stops the current piece, and starts one only when it is ticked now.
    sample.stop_music = true;
    sample.play_music = ticked_now;
  }
  return sample;
}

bool StopsMusic(MusicStop moment, const SoundOptions& options) {
  // Every moment except kScreenClicked stops the music unconditionally.
  return moment != MusicStop::kScreenClicked || options.finish_music;
}

const std::vector<ProgramCall>& VolumeControlPrograms() {
  // The mixers of the common desktops, the stand-alone ones first: they open straight on the
  // playback volume.
  static const std::vector<ProgramCall> programs = {
      {"pavucontrol", {}},
      {"pavucontrol-qt", {}},
      {"pwvucontrol", {}},
      {"gnome-control-center", {"sound"}},
      {"systemsettings", {"kcm_pulseaudio"}},
      {"kmix", {}},
      {"mate-volume-control", {}},
      {"cinnamon-settings", {"sound"}},
      {"xfce4-mixer", {}},
      {"sndvol", {}},
  };
  return programs;
}

}  // namespace mx
