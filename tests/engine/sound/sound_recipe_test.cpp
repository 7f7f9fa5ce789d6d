/*
 * Checks how one manifest line becomes a sound recipe: a name and a number, then settings written
 * as key=value. A bad setting costs only itself and is logged with the line number passed in,
 * while a line without a usable name and number gives no recipe at all.
 */
#include "engine/sound/sound_recipe.h"

#include <gtest/gtest.h>

#include "engine/log_capture.h"

namespace {

TEST(SoundRecipe, ReadsEverySetting) {
  // A colon separates start from end and commas separate list items. In adsr the third item is the
  // sustain level and the fourth the release in ms; in vib the second is the rate in Hz.
  const auto r = eng::ParseSoundLine(
      "snd_x 7 wave=square freq=300:150 ms=250 adsr=1,2,0.5,3 vib=0.5,6 noise=0.25 lp=900:400 hp=80 "
      "partials=1,2.5 arp=0,4,7 arpms=50 peak=0.6 seed=9",
      1);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->name, "snd_x");
  EXPECT_EQ(r->id, 7);
  EXPECT_EQ(r->wave, eng::Waveform::Square);
  EXPECT_FLOAT_EQ(r->freqStart, 300);
  EXPECT_FLOAT_EQ(r->freqEnd, 150);
  EXPECT_FLOAT_EQ(r->durationMs, 250);
  EXPECT_FLOAT_EQ(r->sustain, 0.5f);
  EXPECT_FLOAT_EQ(r->releaseMs, 3);
  EXPECT_FLOAT_EQ(r->vibratoHz, 6);
  EXPECT_FLOAT_EQ(r->noiseMix, 0.25f);
  EXPECT_FLOAT_EQ(r->lowpassEnd, 400);
  EXPECT_FLOAT_EQ(r->highpass, 80);
  EXPECT_EQ(r->partials, (std::vector<float>{1, 2.5f}));
  EXPECT_EQ(r->arpeggio, (std::vector<float>{0, 4, 7}));
  EXPECT_FLOAT_EQ(r->peak, 0.6f);
  EXPECT_EQ(r->seed, 9u);
}

TEST(SoundRecipe, SingleFrequencyHoldsItsPitch) {
  const auto r = eng::ParseSoundLine("a 1 freq=440 lp=2000", 1);
  ASSERT_TRUE(r);
  // With no second value the end copies the start, so nothing sweeps towards a default.
  EXPECT_FLOAT_EQ(r->freqEnd, 440);
  EXPECT_FLOAT_EQ(r->lowpassEnd, 2000);
}

TEST(SoundRecipe, BadSettingsAreLoggedAndLeftAtTheirDefaults) {
  const eng::SoundRecipe defaults = eng::DefaultRecipe("a", 2);
  for (const char* bad : {"wave=organ", "freq=abc", "freq=1:2:3", "ms=-5", "adsr=1,2,3", "noise=2", "peak=0",
                          "partials=", "bogus=1", "ms", "freq=0", "bars=0"}) {
    // A new capture for each setting, so one setting's message cannot satisfy the check for the
    // next.
    LogCapture log;
    const auto r = eng::ParseSoundLine(std::string("a 2 ms=90 ") + bad, 4);
    ASSERT_TRUE(r) << bad;
    EXPECT_FLOAT_EQ(r->durationMs, 90) << bad;  // the good setting before it still counts
    EXPECT_FLOAT_EQ(r->freqStart, defaults.freqStart) << bad;
    EXPECT_EQ(r->wave, defaults.wave) << bad;
    EXPECT_TRUE(log.Contains("line 4")) << bad;
  }
}

TEST(SoundRecipe, LinesWithoutANameAndNumberAreSkipped) {
  struct Case { const char* line; bool logged; };
  // Blank lines and comments are skipped silently. The others are taken for mistakes and logged:
  // the number is missing, not numeric, negative or not whole.
  for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{"# a comment", false}, Case{"snd_a", true},
                        Case{"snd_a x", true}, Case{"snd_a -1", true}, Case{"snd_a 2.5", true}}) {
    LogCapture log;
    EXPECT_FALSE(eng::ParseSoundLine(c.line, 1)) << c.line;
    EXPECT_EQ(!log.lines.empty(), c.logged) << c.line;
  }
}

}  // namespace
