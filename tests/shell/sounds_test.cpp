/*
 * Tests the sound helpers: draws of sound letters that bar any letter within a window of recent
 * draws, the volume steps and their title, the samples played when sound boxes are clicked, the
 * setting writes that follow from a change, and which moments stop the music. The draws use seeded
 * Random values, so each run repeats the same letters.
 */
#include "shell/sounds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace mx {
namespace {

// Every window of `window` successive draws holds no letter twice.
bool WindowsAllDiffer(const std::string& draws, std::size_t window) {
  // Checks every full window from each start position; a set smaller than the window means a
  // letter occurs twice in it.
  for (std::size_t i = 0; i + window <= draws.size(); ++i) {
    std::set<char> seen(draws.begin() + static_cast<std::ptrdiff_t>(i),
                        draws.begin() + static_cast<std::ptrdiff_t>(i + window));
    if (seen.size() != window) return false;
  }
  return true;
}

// The draw is taken by value, so the caller's history stays as it was while the shared Random
// advances.
std::string Draw(NoRepeatDraw draw, Random& random, int count) {
  std::string letters;
  for (int i = 0; i < count; ++i) letters.push_back(draw.Next(random));
  return letters;
}

TEST(Sounds, EffectsNeverRepeatOneOfTheTwelveBefore) {
  for (std::uint64_t seed : {1u, 7u, 99u}) {
    Random random = Random::Fixed(seed);
    std::string effects = Draw(EffectDraw(), random, 400);
    // A window of 13 is one draw plus the twelve before it.
    EXPECT_TRUE(WindowsAllDiffer(effects, 13)) << effects;
    EXPECT_EQ(effects.find_first_not_of("abcdefghijklmnopqr"), std::string::npos) << effects;
    // Not a fixed rotation: the 14th sometimes equals the first, sometimes not.
    int equal = 0;
    // Counts positions where a draw equals the one 13 places later; the bounds show this happens
    // neither never nor always.
    for (std::size_t i = 0; i + 13 < effects.size(); ++i) equal += effects[i] == effects[i + 13];
    EXPECT_GT(equal, 0);
    EXPECT_LT(equal, static_cast<int>(effects.size()) - 13);
  }
}

TEST(Sounds, MusicNeverRepeatsOneOfTheTenBeforeAndStartsWithoutZ) {
  bool z_after_tenth = false;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random random = Random::Fixed(seed);
    std::string pieces = Draw(MusicDraw(), random, 200);
    // A window of 11 is one piece plus the ten before it.
    EXPECT_TRUE(WindowsAllDiffer(pieces, 11)) << pieces;
    EXPECT_EQ(pieces.substr(0, 10).find('z'), std::string::npos) << pieces;
    z_after_tenth = z_after_tenth || pieces.find('z', 10) != std::string::npos;
  }
  // Across the 40 seeds, 'z' must turn up after the tenth piece at least once.
  EXPECT_TRUE(z_after_tenth);
}

TEST(Sounds, HistoryShiftsLeft) {
  NoRepeatDraw draw(3, "zz");
  Random random = Random::Fixed(5);
  char first = draw.Next(random);
  char second = draw.Next(random);
  // The initial "zz" has been shifted out by the two draws.
  EXPECT_EQ(draw.history(), std::string({first, second}));
  EXPECT_NE(first, second);
  // With every letter barred the draw still ends.
  NoRepeatDraw full(2, "ab");
  EXPECT_NE(std::string("ab").find(full.Next(random)), std::string::npos);
  EXPECT_EQ(SoundResourceName('c'), "C");
}

TEST(Sounds, VolumeSteps) {
  struct Case {
    int volume;
    int up;
    int down;
  };
  // The step is 500 below 4000, 1000 below 10000 and 2000 from there up; results are limited to
  // 0..65535, e.g. 4000 gives 5000/3000, 300 goes down to 0 and 65000 up to 65535.
  const Case cases[] = {
      {65000, 65535, 63000}, {300, 800, 0},      {500, 1000, 0},        {501, 1001, 1},
      {3999, 4499, 3499},    {4000, 5000, 3000}, {9999, 10999, 8999},   {10000, 12000, 8000},
      {65535, 65535, 63535}, {0, 500, 0},        {63535, 65535, 61535}, {63534, 65534, 61534},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VolumeUp(c.volume), c.up) << c.volume;
    EXPECT_EQ(VolumeDown(c.volume), c.down) << c.volume;
  }
  EXPECT_EQ(AverageVolume(3000, 5000), 4000);
  EXPECT_EQ(VolumeStep(AverageVolume(3000, 5000)), 1000);
  EXPECT_EQ(VolumeTitle(VolumeUp(65000)), "Volume = 100");
  EXPECT_EQ(VolumeTitle(VolumeDown(300)), "Volume = 0");
  // The title shows a truncated percentage of 65535: 30000 × 100 / 65535 ≈ 45.8, which is shown as
  // 45.
  EXPECT_EQ(VolumeTitle(30000), "Volume = 45");
}

TEST(Sounds, DialogSamplesAndWrites) {
  SoundSample tick_error = SampleForClick(SoundBox::kErrorSounds, true);
  // Ticking error sounds stops the music and plays an effect, while unticking plays nothing;
  // either music box always stops the music and plays a piece only when ticked.
  EXPECT_TRUE(tick_error.stop_music && tick_error.play_effect && !tick_error.play_music);
  SoundSample untick_error = SampleForClick(SoundBox::kErrorSounds, false);
  EXPECT_FALSE(untick_error.stop_music || untick_error.play_effect || untick_error.play_music);
  for (SoundBox box : {SoundBox::kFinishMusic, SoundBox::kStartMusic}) {
    SoundSample on = SampleForClick(box, true);
    SoundSample off = SampleForClick(box, false);
    EXPECT_TRUE(on.stop_music && on.play_music && !on.play_effect);
    EXPECT_TRUE(off.stop_music && !off.play_music && !off.play_effect);
  }

  SoundOptions before{true, false, false};
  EXPECT_TRUE(SoundOptionWrites(before, before).empty());
  // Only changed options are written, Noisy before Music1, as "0" or "1".
  auto writes = SoundOptionWrites(before, {false, true, false});
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].first, "Noisy");
  EXPECT_EQ(writes[0].second, "0");
  EXPECT_EQ(writes[1].first, "Music1");
  EXPECT_EQ(writes[1].second, "1");
}

TEST(Sounds, WhatStopsTheMusic) {
  SoundOptions finish_on{false, true, false};
  SoundOptions finish_off{true, false, true};
  for (MusicStop moment :
       {MusicStop::kNewPiece, MusicStop::kMenuOpened, MusicStop::kLastUserDialogClosed,
        MusicStop::kSoundsDialogClosed, MusicStop::kSoundsDialogMusicBox}) {
    // Each of these moments stops the music even with finish music off; a click on the screen
    // stops it only while finish music is on.
    EXPECT_TRUE(StopsMusic(moment, finish_off));
  }
  EXPECT_TRUE(StopsMusic(MusicStop::kScreenClicked, finish_on));
  EXPECT_FALSE(StopsMusic(MusicStop::kScreenClicked, finish_off));
}

}  // namespace
}  // namespace mx
