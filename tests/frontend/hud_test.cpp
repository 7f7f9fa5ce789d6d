// The fight's HUD: the face worn down by lost hit points, the damage flash, the kill count with
// its wolf head, the bacon bits and the best score to beat with its star.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/pig/kills.h"
#include "combat/pig/pig_health.h"
#include "core/audio/sound.h"
#include "core/globals.h"
#include "core/ids.h"
#include "frontend/game_ui.h"
#include "progress/stats_manager.h"
#include "support/booted_game.h"

namespace {

// Keeps one entry for each time the sprite was drawn, in the order of the draw list, so the size
// of the result is the number of copies on screen.
std::vector<eng::DrawCall> SpriteDraws(sim::Sim& s, const char* name) {
  const eng::SpriteId id = s.world().sprites().Find(name);
  std::vector<eng::DrawCall> found;
  for (const eng::DrawCall& c : s.draws()) {
    if (c.type == eng::DrawCall::Type::Sprite && c.sprite.sprite == id) found.push_back(c);
  }
  return found;
}

// The whole text has to match, so "3" is not found in "13". It doesn't tell the kill count from
// the best line, so a test must keep the two numbers different.
bool DrewText(sim::Sim& s, const std::string& text) {
  return std::any_of(s.draws().begin(), s.draws().end(),
                     [&](const eng::DrawCall& c) { return c.type == eng::DrawCall::Type::Text && c.utf8 == text; });
}

// Counts only the events that start the sound, not other events about it.
int Plays(sim::Sim& s, eng::SoundId sound) {
  return static_cast<int>(std::count_if(s.sounds().begin(), s.sounds().end(), [&](const eng::SoundEvent& e) {
    return e.type == eng::SoundEvent::Type::Play && e.sound == sound;
  }));
}

class Hud : public ::testing::Test {
 protected:
  // Sprites are loaded before the fight because the tests look them up by name. The step at the
  // end gives the HUD a frame to draw, and the tests check the returned pig for null themselves.
  Player* Enter(const std::string& mode) {
    booted::LoadSprites(sim);
    booted::FightChoice choice;
    choice.mode = mode;
    Player* pig = booted::EnterFight(sim, choice);
    sim.Step();
    return pig;
  }
  // Looks the HUD up again on each call and follows the pointer unchecked, so it is for use after
  // Enter.
  GameUI& hud() { return *sim.First<GameUI>(); }
  sim::GameSim sim;
};

TEST_F(Hud, TheFaceWearsDownByTwoHitPointsAFrameAndShowsTheDeadFaceAtZero) {
  Player* pig = Enter(kModeClassic);
  ASSERT_NE(pig, nullptr);
  struct Case {
    double hp;
    int face;
  };
  // The face is (10 - hp) / 2 rounded down: 7 hit points give 1.5 and so face 1, and 1 gives 4.5
  // and so face 4. Only 0 reaches face 5.
  for (const Case& c : {Case{10, 0}, Case{9, 0}, Case{8, 1}, Case{7, 1}, Case{6, 2}, Case{5, 2}, Case{4, 3},
                        Case{3, 3}, Case{2, 4}, Case{1, 4}, Case{0, 5}}) {
    SetHp(*pig, c.hp);
    sim.Step(2);  // the HUD reads the hit points the pig left it at the end of the last frame
    const auto faces = SpriteDraws(sim, "sprite_pig_damage");
    ASSERT_EQ(faces.size(), 1u) << c.hp;
    EXPECT_EQ(faces[0].sprite.frame, c.face) << c.hp << " hit points";
    EXPECT_EQ(SpriteDraws(sim, "sprite_pig_bacon_bit").size(), static_cast<std::size_t>(c.hp)) << "one bit a hit point";
  }
}

TEST_F(Hud, SuddenDeathShowsTheLowestFaceAndNoBacon) {
  Player* pig = Enter(kModeOneHp);
  ASSERT_NE(pig, nullptr);
  ASSERT_EQ(SpriteDraws(sim, "sprite_pig_damage").size(), 1u);
  // The same face as at 1 hit point in the classic mode.
  EXPECT_EQ(SpriteDraws(sim, "sprite_pig_damage")[0].sprite.frame, 4);
  EXPECT_TRUE(SpriteDraws(sim, "sprite_pig_bacon_bit").empty());
  EXPECT_TRUE(SpriteDraws(sim, "sprite_pig_bacon_bg").empty());
  SetHp(*pig, 0);  // the frame it dies in; the game-over screen then turns the HUD off
  sim.Step();
  ASSERT_EQ(SpriteDraws(sim, "sprite_pig_damage").size(), 1u);
  EXPECT_EQ(SpriteDraws(sim, "sprite_pig_damage")[0].sprite.frame, 5);
}

TEST_F(Hud, AHitFlashesTheFaceAndASecondHitRestartsTheFlash) {
  ASSERT_NE(Enter(kModeClassic), nullptr);
  // A timer set to 1 runs out in the next step, which starts the flash without a wolf having to
  // hit.
  hud().timer[GameUI::kTimerFlash] = 1;
  sim.Step();
  EXPECT_TRUE(hud().gotDmg);
  EXPECT_DOUBLE_EQ(hud().scale, 1.2 - 0.05) << "the flash starts big and shrinks in the same frame";
  // The flash is drawn with the same sprite as the two discs, so it can only be told by the count:
  // three while it lasts, two afterwards.
  ASSERT_EQ(SpriteDraws(sim, "sprite_pig_damage_bg").size(), 3u) << "kill disc, face disc and its flash";
  sim.Step(3);
  hud().timer[GameUI::kTimerFlash] = 1;
  sim.Step();
  // Each frame takes 0.1 off. Had the second hit not restarted the fade, four more frames after
  // the first 0.9 would have left 0.5.
  EXPECT_NEAR(hud().alpha, 0.9, 1e-9) << "back to full opacity, then one step down";
  sim.Step(7);
  EXPECT_FALSE(hud().gotDmg) << "seven frames of fading end it";
  // Seven more steps down from 0.9 would give 0.2, so resting at 0.3 shows that the fade stops
  // there.
  EXPECT_DOUBLE_EQ(hud().alpha, 0.3);
  EXPECT_DOUBLE_EQ(hud().scale, 1);
  EXPECT_EQ(SpriteDraws(sim, "sprite_pig_damage_bg").size(), 2u);
}

TEST_F(Hud, KillsCountWithABumpingWolfHead) {
  ASSERT_NE(Enter(kModeClassic), nullptr);
  AddKill();
  AddKill();
  sim.Step();
  EXPECT_TRUE(DrewText(sim, "2"));
  const auto heads = SpriteDraws(sim, "sprite_dead_head");
  ASSERT_EQ(heads.size(), 1u);
  // Both kills fall before a single step, and the head is drawn once, enlarged to 1.25, not once
  // for each kill.
  EXPECT_NEAR(heads[0].sprite.yscale, 1.25, 1e-6);
  EXPECT_LT(heads[0].sprite.xscale, 0) << "mirrored";
  sim.Step(10);
  EXPECT_DOUBLE_EQ(hud().wolfScale, 1) << "it settles back";
}

TEST_F(Hud, BeatingTheBestGivesTheStarOnceWithOneFanfare) {
  ASSERT_NE(Enter(kModeClassic), nullptr);
  // The number is what the kills are compared with and the string is what gets drawn, so both have
  // to be set.
  sim.First<StatsManager>()->bestCurrent = 3;
  sim.First<StatsManager>()->bestCurrentStr = "3";
  AddKill();
  AddKill();
  sim.Step();
  EXPECT_FALSE(hud().scoreReached);
  // The kill count is 2 here, so a "3" on screen can only be the best line.
  EXPECT_TRUE(DrewText(sim, "3")) << "the best line";
  // The third kill only equals the best of 3, and that is already enough for the star.
  AddKill();
  sim.Step();
  EXPECT_TRUE(hud().scoreReached);
  // Takes the count to 8, well past the best, to show that further kills bring no second fanfare.
  // It also keeps the count itself from reading "3" in the last check.
  for (int i = 0; i < 5; ++i) AddKill();
  sim.Step(3);
  EXPECT_EQ(Plays(sim, sfx::kFanfare), 1);
  const auto stars = SpriteDraws(sim, "sprite_new_star");
  ASSERT_EQ(stars.size(), 1u) << "the star beside the count, no best line any more";
  EXPECT_FALSE(DrewText(sim, "3"));
}

TEST_F(Hud, NoBestLineOrStarWithoutABest) {
  ASSERT_NE(Enter(kModeClassic), nullptr);
  // No best is written in this test, so these kills have nothing to beat and must not count as a
  // record.
  for (int i = 0; i < 4; ++i) AddKill();
  sim.Step();
  EXPECT_FALSE(hud().scoreReached);
  EXPECT_TRUE(SpriteDraws(sim, "sprite_new_star").empty());
}

TEST_F(Hud, TheHundredWolvesRunShowsItsBestTimeButNeverComparesKills) {
  ASSERT_NE(Enter(kModeHundredWolves), nullptr);
  // Nine kills against a best of 5 would earn the star in the classic mode, so it is the mode that
  // prevents it here.
  sim.First<StatsManager>()->bestCurrent = 5;
  sim.First<StatsManager>()->bestCurrentStr = "01:02.003";
  for (int i = 0; i < 9; ++i) AddKill();
  sim.Step();
  EXPECT_TRUE(DrewText(sim, "01:02.003"));
  EXPECT_FALSE(hud().scoreReached);
  EXPECT_EQ(Plays(sim, sfx::kFanfare), 0);
}

TEST_F(Hud, TheGameOverScreenTurnsTheHudOff) {
  Player* pig = Enter(kModeClassic);
  ASSERT_NE(pig, nullptr);
  PlayerDies(*pig);
  sim.Step();
  // Despite its name, the flag takes the kill count's wolf head away along with the face, as the
  // checks below show.
  EXPECT_FALSE(hud().drawHealth);
  EXPECT_TRUE(SpriteDraws(sim, "sprite_pig_damage").empty());
  EXPECT_TRUE(SpriteDraws(sim, "sprite_dead_head").empty());
}

}  // namespace
