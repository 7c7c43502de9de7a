/*
 * Loads and stores the voice settings, clamping the rate to -10..10 both when reading and when
 * writing, and scales the rate for the speech engine.
 */
#include "shell/voice_settings.h"

#include <algorithm>

namespace mx {

VoiceSettings LoadVoiceSettings(const Settings& settings) {
  VoiceSettings voice;
  voice.rate = std::clamp(settings.ReadSettingInt(key::kSpeechRate, 0), kSlowestSpeechRate,
                          kFastestSpeechRate);
  voice.voice = settings.ReadSetting(key::kSpeechVoice, "");
  std::string reader = settings.ReadSetting(key::kReaderVoice, "");
  // Any other text, including a missing key, leaves the choice as kNotAsked.
  if (reader == "1") {
    voice.reader = ReaderChoice::kVoiceSpeaks;
  } else if (reader == "0") {
    voice.reader = ReaderChoice::kReaderOnly;
  }
  return voice;
}

void StoreVoiceSettings(Settings& settings, const VoiceSettings& voice) {
  std::string rate = std::to_string(std::clamp(voice.rate, kSlowestSpeechRate, kFastestSpeechRate));
  // While the choice is unasked, only the rate and voice are written, and ReaderVoice is left as
  // it is.
  if (voice.reader == ReaderChoice::kNotAsked) {
    settings.WriteSettings({{key::kSpeechRate, rate}, {key::kSpeechVoice, voice.voice}});
    return;
  }
  settings.WriteSettings(
      {{key::kSpeechRate, rate},
       {key::kSpeechVoice, voice.voice},
       {key::kReaderVoice, voice.reader == ReaderChoice::kVoiceSpeaks ? "1" : "0"}});
}

// For example, 5 gives 0.5, and 15 is clamped to 10, giving 1.0.
double EngineRate(int rate) {
  return std::clamp(rate, kSlowestSpeechRate, kFastestSpeechRate) / 10.0;
}

}  // namespace mx
