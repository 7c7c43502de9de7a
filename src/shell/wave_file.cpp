/*
 * Parses a whole RIFF/WAVE file held in memory into its channel count, sample rate, sample size
 * and PCM sample bytes. It walks the chunks from offset 12, skipping unknown ones, takes the
 * format from "fmt " and stops at "data". The format must come before the data. The limits are
 * then checked, and any trailing partial frame is cut off.
 */
#include "shell/wave_file.h"

#include <cstdint>

namespace mx {

namespace {

// Little-endian: the loop starts from the highest byte at at+3. Callers make sure that four bytes
// are there.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint16_t Read16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

}  // namespace

// Whole frames only. For example, 88200 bytes of 4-byte frames at 44100 Hz gives 22050 frames, or
// 0.5 seconds.
double WaveFile::seconds() const {
  if (frame_bytes() == 0 || sample_rate == 0) return 0;
  return static_cast<double>(samples.size() / frame_bytes()) / sample_rate;
}

std::optional<WaveFile> ParseWaveFile(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  WaveFile wave;
  bool have_format = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    std::size_t size = Read32(bytes, at + 4);
    std::size_t body = at + 8;
    // There is no underflow here, because the loop condition guarantees the 8-byte header fits.
    std::size_t available = bytes.size() - body;
    if (id == "fmt ") {
      // The body must hold the 16 bytes of basic fields, and its stated size must fit in the file.
      if (size < 16 || size > available) return std::nullopt;
      if (Read16(bytes, body) != 1) return std::nullopt;  // PCM only
      wave.channels = Read16(bytes, body + 2);
      wave.sample_rate = static_cast<int>(Read32(bytes, body + 4));
      wave.bits_per_sample = Read16(bytes, body + 14);
      have_format = true;
    } else if (id == "data") {
      if (!have_format) return std::nullopt;
      // A data chunk whose size runs past the end (a file cut short) plays what is there.
      wave.samples = bytes.substr(body, size < available ? size : available);
      break;
    }
    // Every chunk other than data must fit entirely, or the file is refused.
    if (size > available) return std::nullopt;
    // For example, a 7-byte chunk at offset 12 puts the next chunk at 12 + 8 + 7 + 1 = 28.
    at = body + size + (size & 1);  // chunks are padded to even lengths
  }
  if (!have_format || wave.samples.data() == nullptr) return std::nullopt;
  if (wave.channels < 1 || wave.channels > 2) return std::nullopt;
  if (wave.bits_per_sample != 8 && wave.bits_per_sample != 16) return std::nullopt;
  // The rate is read unsigned, so a huge stored value can turn negative when cast, and this range
  // check refuses it too.
  if (wave.sample_rate < 8000 || wave.sample_rate > 192000) return std::nullopt;
  // For example, 1001 bytes of 4-byte frames keeps 1000.
  wave.samples =
      wave.samples.substr(0, wave.samples.size() / wave.frame_bytes() * wave.frame_bytes());
  return wave;
}

}  // namespace mx
