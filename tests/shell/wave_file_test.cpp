#include "shell/wave_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace mx {
namespace {

std::string Le(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  return out;
}

std::string Chunk(const std::string& id, const std::string& body, std::uint32_t size) {
  std::string out = id + Le(size, 4) + body;
  if (body.size() % 2 == 1) out.push_back('\0');
  return out;
}

std::string Format(int format, int channels, int rate, int bits) {
  int frame = channels * bits / 8;
  return Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * frame, 4) + Le(frame, 2) +
         Le(bits, 2);
}

std::string Riff(const std::string& chunks) {
  return "RIFF" + Le(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

TEST(WaveFile, ReadsPcmAndRefusesTheRest) {
  std::string fmt = Chunk("fmt ", Format(1, 2, 22050, 16), 16);
  std::string samples(4410 * 4, '\x10');
  // An odd-sized chunk before the data is padded to an even length.
  std::string wave = Riff(fmt + Chunk("LIST", "abc", 3) + Chunk("data", samples, 4410 * 4));
  std::optional<WaveFile> parsed = ParseWaveFile(wave);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->channels, 2);
  EXPECT_EQ(parsed->sample_rate, 22050);
  EXPECT_EQ(parsed->samples.size(), samples.size());
  EXPECT_DOUBLE_EQ(parsed->seconds(), 0.2);

  // A data chunk cut short plays the whole frames that are there.
  std::string cut = Riff(fmt + Chunk("data", "123456", 1000));
  ASSERT_TRUE(ParseWaveFile(cut));
  EXPECT_EQ(ParseWaveFile(cut)->samples, "1234");

  const std::string refused[] = {
      "",
      "RIFF\x04\0\0\0WAVE",
      Riff(Chunk("data", "1234", 4)),  // data before fmt
      Riff(Chunk("fmt ", Format(3, 1, 22050, 32), 16) + Chunk("data", "1234", 4)),  // float
      Riff(Chunk("fmt ", Format(1, 6, 22050, 16), 16) + Chunk("data", "1234", 4)),  // 6 channels
      Riff(Chunk("fmt ", Format(1, 1, 100, 16), 16) + Chunk("data", "1234", 4)),    // 100 Hz
      Riff(fmt + Chunk("LIST", "ab", 0xFFFFFFF0u)),  // chunk past the end
      Riff(fmt + Chunk("LIST", "a", 1)),             // no data
      Riff(fmt + "LIST" + Le(1, 4) + "a"),           // ends inside an odd chunk's padding
  };
  for (const std::string& bytes : refused) EXPECT_FALSE(ParseWaveFile(bytes)) << bytes.size();
}

}  // namespace
}  // namespace mx
