#pragma once

#include <string>
#include <string_view>

#include "shell/settings.h"

// How auditory mode's voice speaks: its rate and voice, and whether it speaks while a screen
// reader is running. Kept in MX.ini beside the auditory flag.
namespace mx {

namespace key {
inline constexpr std::string_view kSpeechRate = "SpeechRate";    // -10 (slow) .. 10 (fast)
inline constexpr std::string_view kSpeechVoice = "SpeechVoice";  // a voice's name; empty: default
// "1": the program's voice speaks beside a screen reader; "0": it leaves the reading to the
// screen reader; missing: not asked yet.
inline constexpr std::string_view kReaderVoice = "ReaderVoice";
}  // namespace key

inline constexpr int kSlowestSpeechRate = -10;
inline constexpr int kFastestSpeechRate = 10;

enum class ReaderChoice { kNotAsked, kVoiceSpeaks, kReaderOnly };

struct VoiceSettings {
  int rate = 0;
  std::string voice;
  ReaderChoice reader = ReaderChoice::kNotAsked;
};

VoiceSettings LoadVoiceSettings(const Settings& settings);
void StoreVoiceSettings(Settings& settings, const VoiceSettings& voice);

// The rate as a voice takes it: -1.0 .. 1.0.
double EngineRate(int rate);

}  // namespace mx
