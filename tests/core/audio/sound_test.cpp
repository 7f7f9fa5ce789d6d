/*
 * Checks music and effect playback by reading the audio events that the game logs, not by
 * listening. The fixture loads the sound list, and each test then boots the game, sets levels in
 * the shared config, marks the end of the log and looks only at the events added after the mark.
 * The order matters: start-up writes events of its own, so a mark set before booting would count
 * them too. The last test needs no game and checks only the text shown for a level.
 */
#include "core/audio/sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/globals.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/services.h"
#include "support/game_sim.h"
#include "support/source_paths.h"

namespace {

using Event = eng::SoundEvent;

// The game booted with its own sound list, the audio log read from a mark on.
class SoundTest : public ::testing::Test {
 protected:
  // The list has to be loaded before the game boots, since start-up already plays the music track.
  // Booting is left to the tests, so that one can change the services first. If the track is not
  // found, the failed ASSERT keeps the test body from running.
  void SetUp() override {
    game.world().sounds().LoadManifestFile(test::AssetDir());
    music = game.world().sounds().Find(kMusicTrackName);
    ASSERT_NE(music, eng::kNoSound);
  }
  void Boot() {
    game.Boot();
    game.Step();
  }
  // Keeps an index and not an iterator, so the mark stays valid while the log grows.
  void Mark() { mark = game.sounds().size(); }
  // Returns a copy, so a stored result does not change when later calls add events.
  std::vector<Event> Since() const { return {game.sounds().begin() + static_cast<long>(mark), game.sounds().end()}; }
  int Plays() const {
    int n = 0;
    for (const Event& e : Since()) n += e.type == Event::Type::Play;
    return n;
  }
  // Dereferences without a check, so use it only once Boot has run.
  Config& Cfg() { return *ConfigInstance(); }

  sim::GameSim game;
  eng::SoundId music = eng::kNoSound;
  std::size_t mark = 0;
};

// The order of the three events is the point: the gain drops to 0 before the looping play begins,
// so nothing is heard at another level before the 60 ms fade.
TEST_F(SoundTest, StartUpStartsTheMusicSilentlyThenFadesItToItsLevel) {
  Boot();
  const std::vector<Event>& log = game.sounds();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].type, Event::Type::SetGain);
  EXPECT_TRUE(log[0].target == music && log[0].isSound && log[0].gain == 0 && log[0].fadeMs == 0);
  EXPECT_EQ(log[1].type, Event::Type::Play);
  EXPECT_TRUE(log[1].sound == music && log[1].loop && log[1].priority == 10);
  EXPECT_EQ(log[2].type, Event::Type::SetGain);
  EXPECT_TRUE(log[2].target == music && log[2].isSound && log[2].fadeMs == 60);
  EXPECT_FLOAT_EQ(log[2].gain, 0.16f);  // 0.4 x the default level 0.4
}

// The track's gain is 0.4 times the level, so 0.5 gives 0.2 and 1 gives 0.4. A change between
// levels above 0 sends one SetGain; level 0 stops the track, which is why the way back up needs a
// new Play.
TEST_F(SoundTest, AMusicLevelChangeMovesTheGainWithoutRestartingTheTrack) {
  Boot();
  Mark();
  ChangeMusicLevel(0.5);
  ASSERT_EQ(Since().size(), 1u);
  EXPECT_EQ(Since()[0].type, Event::Type::SetGain);
  EXPECT_FLOAT_EQ(Since()[0].gain, 0.2f);
  EXPECT_EQ(Since()[0].fadeMs, 60);
  EXPECT_DOUBLE_EQ(Cfg().musicLevel, 0.5);
  EXPECT_TRUE(game.Logged("ChangeMusicLevel: 0.5"));

  Mark();
  ChangeMusicLevel(0);
  ASSERT_EQ(Since().size(), 1u);
  EXPECT_EQ(Since()[0].type, Event::Type::Stop);
  EXPECT_FALSE(MusicPlaying());
  Mark();
  ChangeMusicLevel(1);
  EXPECT_EQ(Plays(), 1) << "back above 0 the track starts again";
  EXPECT_FLOAT_EQ(Since().back().gain, 0.4f);
  EXPECT_TRUE(MusicPlaying());
}

// A sound level, the base gain passed to the call, and the gain expected on the play event.
struct GainCase {
  double level, base, gain;
};

class EffectGain : public SoundTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(EffectGain, IsBaseTimesLevelTimesFiveOnThePlayItself) {
  const GainCase& c = GetParam();
  Boot();
  Cfg().soundLevel = c.level;
  Mark();
  PlaySoundAtGain(sfx::kCrack, c.base);
  const std::vector<Event> events = Since();
  if (c.level == 0) {
    EXPECT_TRUE(events.empty()) << "nothing starts at sound level 0, not even silently";
    return;
  }
  ASSERT_EQ(events.size(), 1u) << "the play starts at its gain; nothing else changes";
  EXPECT_EQ(events[0].type, Event::Type::Play);
  EXPECT_TRUE(events[0].sound == sfx::kCrack && events[0].priority == 3 && !events[0].loop);
  EXPECT_NEAR(events[0].gain, c.gain, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Levels, EffectGain,
                         ::testing::Values(GainCase{0.7, 0.1, 0.35}, GainCase{1, 0.1, 0.5}, GainCase{0.3, 0.15, 0.225},
                                           GainCase{0.2, 0.05, 0.05}, GainCase{0, 0.6, 0},
                                           GainCase{1, 0.6, 1}, GainCase{0.5, 0.5, 1}));

// At level 1 the bases 0.15 and 0.05 become 0.75 and 0.25. Each gain travels on its own Play event
// with its own voice; a gain set on the sound as a whole would also change the copy already
// playing.
TEST_F(SoundTest, EachPlayKeepsItsOwnGainWhileALaterCopySounds) {
  Boot();
  Cfg().soundLevel = 1;
  Mark();
  PlaySoundAtGain(sfx::kExplosion, 0.15);
  PlaySoundAtGain(sfx::kExplosion, 0.05);
  const std::vector<Event> events = Since();
  ASSERT_EQ(events.size(), 2u) << "the second play leaves the first one's gain alone";
  EXPECT_NE(events[0].voice, events[1].voice);
  EXPECT_NEAR(events[0].gain, 0.75, 1e-6);
  EXPECT_NEAR(events[1].gain, 0.25, 1e-6);
}

// No level is set here, so the result rests on the one that booting leaves. The expected 0.35 is
// what base 0.1 gives at level 0.7.
TEST_F(SoundTest, PlaySoundUsesTheCommonGain) {
  Boot();
  Mark();
  PlaySound(sfx::kPop);
  ASSERT_EQ(Since().size(), 1u);
  EXPECT_NEAR(Since()[0].gain, 0.35, 1e-6);
}

// The feedback is played at the level just chosen: 0.15 x 0.4 x 5 = 0.3.
TEST_F(SoundTest, SoundLevelFeedbackIsRoarOneAndSilentAtZero) {
  Boot();
  Mark();
  ChangeSoundLevel(0.4);
  ASSERT_EQ(Since().size(), 1u);
  EXPECT_EQ(Since()[0].sound, sfx::kRoar1);
  EXPECT_NEAR(Since()[0].gain, 0.15 * 0.4 * 5, 1e-6);
  Mark();
  ChangeSoundLevel(0);
  EXPECT_TRUE(Since().empty());
  EXPECT_EQ(Cfg().soundLevel, 0);
}

TEST_F(SoundTest, NTwiceFromALowLevelEndsAtTheStandardLevelAndSaves) {
  Boot();
  Cfg().soundLevel = 0.3;
  // The release needs a step of its own, so that the second round counts as a new key press.
  for (int i = 0; i < 2; ++i) {
    game.Press(eng::key::Letter('N'));
    game.Step();
    game.Release(eng::key::Letter('N'));
    game.Step();
  }
  EXPECT_DOUBLE_EQ(Cfg().soundLevel, 0.7);
  eng::IniFile ini;
  ASSERT_TRUE(SettingsFileOpen(ini));
  // The fallback of -1 is not a possible level, so a missing entry cannot pass for a saved one.
  EXPECT_DOUBLE_EQ(ini.ReadNumber("settings", "soundLevel", -1), 0.7);
}

// The earlier level of 0.9 is not remembered: switching back on gives 0.4.
TEST_F(SoundTest, MTogglesBetweenOffAndTheStandardLevel) {
  Boot();
  Cfg().musicLevel = 0.9;
  ToggleMusic();
  EXPECT_EQ(Cfg().musicLevel, 0);
  EXPECT_FALSE(MusicPlaying());
  ToggleMusic();
  EXPECT_DOUBLE_EQ(Cfg().musicLevel, 0.4);
  EXPECT_TRUE(MusicPlaying());
}

// Exactly two events, so neither call touches the gain of the track or restarts it.
TEST_F(SoundTest, SilenceAndRestoreMoveTheMasterGain) {
  Boot();
  Mark();
  MusicSilence();
  MusicRestore();
  const std::vector<Event> events = Since();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].type == Event::Type::MasterGain && events[0].gain == 0);
  EXPECT_TRUE(events[1].type == Event::Type::MasterGain && events[1].gain == 1);
}

TEST_F(SoundTest, ChoosersRotateFromTheFirstCall) {
  Boot();
  std::vector<eng::SoundId> strikes, punches, roars;
  for (int i = 0; i < 5; ++i) {
    strikes.push_back(ChooseStrikeSound());
    punches.push_back(ChoosePunchSound());
    roars.push_back(ChooseRawrSound());
  }
  EXPECT_EQ(strikes, (std::vector<eng::SoundId>{16, 15, 16, 15, 16}));
  EXPECT_EQ(punches, (std::vector<eng::SoundId>{18, 19, 20, 3, 18}));
  EXPECT_EQ(roars, (std::vector<eng::SoundId>{21, 22, 4, 21, 22}));
  // After five punches the next in the cycle 18, 19, 20, 3 would be 19, so getting 18 again proves
  // the reset.
  InitSounds();
  EXPECT_EQ(ChoosePunchSound(), 18) << "start-up resets the counters";
}

TEST_F(SoundTest, LegacyModeUsesFixedVolumesAndNoGainsPerPlay) {
  // Has to be set before Boot, because start-up already chooses its events by it.
  Services().legacyAudio = true;
  Boot();
  const std::vector<Event>& log = game.sounds();
  int fixed = 0;
  for (const Event& e : log) {
    if (e.type == Event::Type::SetGain && e.isSound && e.target == sfx::kPigDies) {
      EXPECT_FLOAT_EQ(e.gain, 0.05f);
    }
    // Counts the gains set on single sounds other than the music, which start-up sends once for
    // the whole session.
    fixed += e.type == Event::Type::SetGain && e.isSound && e.target != music;
  }
  EXPECT_EQ(fixed, 10);
  ASSERT_FALSE(log.empty());
  EXPECT_TRUE(log.back().type == Event::Type::Play && log.back().sound == music && log.back().loop)
      << "the music flag is on by default";
  Mark();
  PlaySoundAtGain(sfx::kPigJump, 0.3);
  ASSERT_EQ(Since().size(), 1u);
  EXPECT_EQ(Since()[0].priority, 10);
}

TEST(SoundLevelString, TheElevenMenuSteps) {
  const char* expected[] = {"OFF", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"};
  // Adding 0.1 ten times gives slightly less than 1 in doubles, and the subtraction below ends
  // slightly under 0. The text therefore has to come from a rounded value, or the menu would show
  // 99% or a negative number.
  double level = 0;
  for (const char* text : expected) {
    EXPECT_EQ(GetSoundLevelString(level), text) << level;
    level += 0.1;  // as the menus step it
  }
  EXPECT_EQ(GetSoundLevelString(0.3 - 0.1 - 0.1 - 0.1), "OFF") << "repeated steps land on 0";
  EXPECT_EQ(GetSoundLevelString(0.333), "33%");
}

}  // namespace
