#pragma once

#include <optional>
#include <string_view>

// The parts of a wave file (RIFF "WAVE" with PCM samples) that playback and measurement need.
namespace mx {

struct WaveFile {
  int channels = 0;
  int sample_rate = 0;
  int bits_per_sample = 0;   // 8 (unsigned) or 16 (signed, little-endian)
  std::string_view samples;  // the "data" chunk, cut to whole frames; points into the file
  int frame_bytes() const { return channels * bits_per_sample / 8; }
  double seconds() const;
};

// nullopt unless the bytes hold a well-formed PCM wave file with 1 or 2 channels of 8 or 16
// bits at 8000 to 192000 frames per second.
std::optional<WaveFile> ParseWaveFile(std::string_view bytes);

}  // namespace mx
