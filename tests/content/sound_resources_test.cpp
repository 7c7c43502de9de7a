// The shipped sound effects and music, measured: the effects as they are, the music as FluidSynth
// renders it with the distribution's General-MIDI soundfont at the gain the tutor plays it with.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/builtin_resources.h"
#include "shell/sounds.h"
#include "shell/wave_file.h"

namespace mx {
namespace {

constexpr char kSoundfont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Maps 0 to "A", 1 to "B" and so on; the resources are looked up under these one-letter names, so
// this only works for indexes below 26.
std::string Letter(int i) {
  return std::string(1, static_cast<char>('A' + i));
}

// ---- effects

struct EffectMeasure {
  double seconds = 0;
  double peak = 0;  // share of full scale
  // Root mean square over every sample in the file, as a share of full scale.
  double rms = 0;
  double crossings = 0;  // zero crossings per second: a rough pitch
  int clipped = 0;       // samples at full scale
};

// Reads the samples as 16-bit little-endian mono, so the caller must check the bit depth and
// channel count before calling.
EffectMeasure MeasureEffect(const WaveFile& wave) {
  EffectMeasure m;
  m.seconds = wave.seconds();
  // Each sample takes two bytes; an odd trailing byte is ignored.
  std::size_t count = wave.samples.size() / 2;
  double sum = 0;
  int crossings = 0;
  std::int16_t previous = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The low byte comes first, then the high byte is shifted up by 8; for example bytes 0x00,
    // 0x80 give 0x8000, which is -32768.
    auto sample =
        static_cast<std::int16_t>(static_cast<unsigned char>(wave.samples[2 * i]) |
                                  static_cast<unsigned char>(wave.samples[2 * i + 1]) << 8);
    // Dividing by 32768 maps -32768 to -1.0 and 32767 to just under 1.0.
    double value = sample / 32768.0;
    m.peak = std::max(m.peak, std::abs(value));
    sum += value * value;
    // Counts both 32767 and anything at or below -32767, so -32768 and -32767 both count as
    // clipped.
    if (sample >= 32767 || sample <= -32767) ++m.clipped;
    // A crossing is any change of sign, with zero counted as positive; since previous starts at 0,
    // a negative first sample counts once.
    if ((previous < 0) != (sample < 0)) ++crossings;
    previous = sample;
  }
  // An empty wave gets an rms of 0 instead of a division by zero.
  m.rms = count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0;
  // A pure tone crosses zero twice per cycle, so a 440 Hz tone gives about 880 here.
  m.crossings = m.seconds > 0 ? crossings / m.seconds : 0;
  return m;
}

// True when the two values lie within 3 % of the larger magnitude; 1.00 and 0.98 are near (0.02 ≤
// 0.03), 1.00 and 0.96 are not, and two zeros are near.
bool Near(double a, double b) {
  return std::abs(a - b) <= 0.03 * std::max(std::abs(a), std::abs(b));
}

TEST(SoundResources, EffectsAreShortAudibleUnclippedAndAllDifferent) {
  const ResourceIndex& sounds = SoundResources();
  EXPECT_EQ(sounds.OfType(kEffectResourceType).size(), static_cast<std::size_t>(kEffectCount));
  std::vector<EffectMeasure> measures;
  for (int i = 0; i < kEffectCount; ++i) {
    SCOPED_TRACE("effect " + Letter(i));
    std::optional<std::string_view> bytes = sounds.Find(kEffectResourceType, Letter(i));
    ASSERT_TRUE(bytes);
    std::optional<WaveFile> wave = ParseWaveFile(*bytes);
    ASSERT_TRUE(wave);
    // MeasureEffect depends on these two checks; a failed ASSERT ends the whole test, not just
    // this effect.
    ASSERT_EQ(wave->bits_per_sample, 16);
    ASSERT_EQ(wave->channels, 1);
    EffectMeasure m = MeasureEffect(*wave);
    EXPECT_GE(m.seconds, 0.2);
    EXPECT_LE(m.seconds, 3.0);
    EXPECT_GT(m.peak, 0.2);  // within 14 dB of full scale
    EXPECT_GT(m.rms, 0.05);  // and sounding most of the time
    EXPECT_LE(m.peak, 0.9);  // headroom left
    EXPECT_EQ(m.clipped, 0);
    measures.push_back(m);
  }
  // No two effects alike in length, loudness and pitch at once.
  for (std::size_t a = 0; a < measures.size(); ++a) {
    // Two effects fail only if all three measures are near; a clear difference in any one of them
    // is enough.
    for (std::size_t b = a + 1; b < measures.size(); ++b) {
      const EffectMeasure& x = measures[a];
      const EffectMeasure& y = measures[b];
      EXPECT_FALSE(Near(x.seconds, y.seconds) && Near(x.rms, y.rms) &&
                   Near(x.crossings, y.crossings))
          << Letter(static_cast<int>(a)) << " and " << Letter(static_cast<int>(b));
    }
  }
}

// ---- music

struct Note {
  int channel;
  int pitch;
};

// ok stays false unless ReadMidi walks every track without running past the data.
struct MidiSummary {
  bool ok = false;
  std::vector<Note> notes;      // note-ons in file order per track, tracks one after another
  std::map<int, int> programs;  // channel -> General MIDI program
};

// Reads count bytes from at, most significant first; 00 00 00 06 gives 6. It does no bounds
// checking of its own.
std::uint32_t Big(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A reader for what the test needs of a standard MIDI file: its notes and programs.
MidiSummary ReadMidi(std::string_view bytes) {
  MidiSummary summary;
  // Needs the "MThd" tag and a header length of 6; on failure the summary comes back with ok false
  // and no notes.
  if (bytes.size() < 14 || bytes.substr(0, 4) != "MThd" || Big(bytes, 4, 4) != 6) return summary;
  std::size_t tracks = Big(bytes, 10, 2);
  std::size_t at = 14;
  for (std::size_t t = 0; t < tracks; ++t) {
    if (at + 8 > bytes.size() || bytes.substr(at, 4) != "MTrk") return summary;
    // A track whose declared length runs past the buffer ends the read with ok false.
    std::size_t end = at + 8 + Big(bytes, at + 4, 4);
    if (end > bytes.size()) return summary;
    std::size_t p = at + 8;
    // Kept across events within a track, so data bytes that arrive without a status byte reuse it
    // (running status).
    int status = 0;
    // Reads a variable-length number, 7 bits per byte, where a set high bit means more bytes
    // follow; 0x81 0x00 gives 128. It never reads past the track end.
    auto vlq = [&] {
      std::uint32_t value = 0;
      while (p < end) {
        auto byte = static_cast<unsigned char>(bytes[p++]);
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80)) break;
      }
      return value;
    };
    while (p < end) {
      vlq();  // delta time
      auto byte = static_cast<unsigned char>(bytes[p]);
      // Meta event: skips 0xFF and the type byte, then the length-prefixed data.
      if (byte == 0xFF) {
        p += 2;
        p += vlq();
        continue;
      }
      if (byte == 0xF0 || byte == 0xF7) {
        ++p;
        p += vlq();
        continue;
      }
      // Only a byte with the high bit set sets a new status; otherwise p stays on the data byte.
      if (byte & 0x80) {
        status = byte;
        ++p;
      }
      int kind = status & 0xF0;
      int channel = status & 0x0F;
      // Program change and channel pressure carry one data byte; the other channel messages carry
      // two.
      int length = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      if (p + length > end) return summary;
      int first = static_cast<unsigned char>(bytes[p]);
      int second = length == 2 ? static_cast<unsigned char>(bytes[p + 1]) : 0;
      // A note-on with velocity 0 acts as a note-off, so it is not counted.
      if (kind == 0x90 && second > 0) summary.notes.push_back({channel, first});
      if (kind == 0xC0) summary.programs[channel] = first;
      p += length;
    }
    // The next track starts at the declared end, whatever this loop consumed.
    at = end;
  }
  summary.ok = true;
  return summary;
}

struct Rendering {
  double seconds = 0;  // until the last sound above -60 dB
  double peak = 0;
  double rms = 0;  // over the sounding part
};

// Loads the soundfont once into one synth and reuses it for every tune; Render resets the synth
// before each tune.
class Renderer {
 public:
  Renderer() {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
    fluid_settings_setnum(settings_, "synth.gain", kMusicGain);
    synth_ = new_fluid_synth(settings_);
    // The test asserts loaded() before it renders anything.
    loaded_ = fluid_synth_sfload(synth_, kSoundfont, 1) != FLUID_FAILED;
  }
  ~Renderer() {
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
  }
  bool loaded() const { return loaded_; }

  Rendering Render(std::string_view midi) {
    // Clears voices and the program and controller state left over from the previous tune.
    fluid_synth_system_reset(synth_);
    fluid_player_t* player = new_fluid_player(synth_);
    fluid_player_add_mem(player, midi.data(), midi.size());
    fluid_player_play(player);
    constexpr int kBlock = 4096;
    std::vector<float> left(kBlock);
    std::vector<float> right(kBlock);
    Rendering r;
    double sum = 0;
    long frames = 0;
    long last_loud = 0;
    long after_end = 0;
    // Until the player is done and the last notes have died away (at most 5 s more).
    while (after_end < 5 * kRate) {
      bool playing = fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
      if (!playing) {
        if (fluid_synth_get_active_voice_count(synth_) == 0) break;
        after_end += kBlock;
      }
      fluid_synth_write_float(synth_, kBlock, left.data(), 0, 1, right.data(), 0, 1);
      for (int i = 0; i < kBlock; ++i, ++frames) {
        // Takes the louder channel; 0.001 is -60 dB.
        double level = std::max(std::abs(left[i]), std::abs(right[i]));
        r.peak = std::max(r.peak, level);
        sum += (left[i] * left[i] + right[i] * right[i]) / 2;
        if (level > 0.001) last_loud = frames;
      }
      // 120 × 44100 = 5292000 frames caps runaway rendering.
      if (frames > 120L * kRate) break;  // a piece never lasts this long
    }
    delete_fluid_player(player);
    // 882000 frames give 20.0 s.
    r.seconds = static_cast<double>(last_loud) / kRate;
    // Dividing by last_loud instead of frames averages over the sounding part only; the frames
    // after it are below 0.001 and add almost nothing to sum.
    r.rms = last_loud > 0 ? std::sqrt(sum / static_cast<double>(last_loud)) : 0;
    return r;
  }

 private:
  static constexpr int kRate = 44100;
  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  bool loaded_ = false;
};

TEST(SoundResources, TunesAreRealPiecesThatPlayCleanlyForTwentySeconds) {
  // The message names the package to install when the file is absent.
  ASSERT_TRUE(std::filesystem::exists(kSoundfont)) << "install timgm6mb-soundfont";
  const ResourceIndex& sounds = SoundResources();
  EXPECT_EQ(sounds.OfType(kMusicResourceType).size(), static_cast<std::size_t>(kMusicCount));
  Renderer renderer;
  ASSERT_TRUE(renderer.loaded());
  // Equal pitch sequences collapse in the set, so the final size check shows that every tune
  // differs.
  std::set<std::vector<int>> melodies;
  for (int i = 0; i < kMusicCount; ++i) {
    SCOPED_TRACE("tune " + Letter(i));
    std::optional<std::string_view> bytes = sounds.Find(kMusicResourceType, Letter(i));
    ASSERT_TRUE(bytes);
    MidiSummary midi = ReadMidi(*bytes);
    ASSERT_TRUE(midi.ok);

    // A melody over several pitches, accompanied: several channels, more than one instrument.
    std::vector<int> melody;
    std::set<int> channels;
    for (const Note& note : midi.notes) {
      channels.insert(note.channel);
      // Channel 0 is taken as the melody.
      if (note.channel == 0) melody.push_back(note.pitch);
    }
    EXPECT_GE(std::set<int>(melody.begin(), melody.end()).size(), 7u);
    EXPECT_GE(channels.size(), 3u);
    std::set<int> instruments;
    for (const auto& [channel, program] : midi.programs) {
      // Only counts programs on channels that actually play notes, and a repeated program counts
      // once.
      if (channels.count(channel) != 0) instruments.insert(program);
    }
    // Channel 9 is General MIDI percussion, which sets no melodic program, so it adds one
    // instrument.
    EXPECT_GE(instruments.size() + channels.count(9), 3u);  // the drums count as one
    melodies.insert(melody);

    Rendering r = renderer.Render(*bytes);
    EXPECT_GE(r.seconds, 20.0);
    EXPECT_LE(r.seconds, 60.0);
    EXPECT_LT(r.peak, 0.99);  // never clips
    EXPECT_GT(r.peak, 0.2);   // and is not faint
    EXPECT_GT(r.rms, 0.03);
  }
  EXPECT_EQ(melodies.size(), static_cast<std::size_t>(kMusicCount));  // all different
}

}  // namespace
}  // namespace mx
