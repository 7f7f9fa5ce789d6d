/*
 * Plays the tutorial of a first fight and checks its balloon sets, hints, banner, timing and
 * hand-over to the waves. Start builds a fresh game for a level and release; the helpers then step
 * it until the director's targetSet reaches a number, where 1 to 12 are sets and 13 is the end.
 * Several tests destroy the balloons in place of striking them, and one plays with key presses.
 * Wolves asked for land in asked, which shows whether the waves have begun.
 */
#include "flow/tutorial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/items/item.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "engine/keys.h"
#include "flow/spawn_control.h"
#include "flow/wave_fixture.h"
#include "frontend/messages.h"
#include "frontend/tutorial_props.h"
#include "progress/fight_stats.h"
#include "support/booted_game.h"

namespace {

class Tutorial : public ::testing::Test {
 protected:
  // A first fight of a new game of the release, on the level.
  SpawnControl& Start(const std::string& level = kLevelForest, const std::string& release = kReleaseDefault) {
    // The recorder is detached before the old game goes. The reset comes before make_unique
    // because a plain assignment would have the old and the new game alive together.
    SpawnRecordTo(nullptr);
    game_.reset();
    game_ = std::make_unique<sim::GameSim>();
    booted::LoadSprites(game());
    waves::Enter(game(), kModeClassic, level, true, sim::Edition(release));
    // Drops what an earlier Start in the same test gathered; recording begins once the room is
    // entered.
    asked.clear();
    SpawnRecordTo(&asked);
    return Director();
  }
  // The list dies with the fixture, so the recorder must not go on pointing at it.
  void TearDown() override { SpawnRecordTo(nullptr); }
  sim::GameSim& game() { return *game_; }
  // Looked up anew at each call, since a new Start or a room change brings another director.
  SpawnControl& Director() { return *game().First<SpawnControl>(); }

  // Steps until the director has made set `n` (13: the end); false when it never did.
  bool StepToSet(int n, int maxFrames = 400) {
    for (int f = 0; f < maxFrames && Director().targetSet < n; ++f) game().Step();
    return Director().targetSet >= n;
  }
  // Every balloon pops as if struck.
  void PopAll() {
    game().world().ForEach<Target>([](Target& t) { t.Destroy(); });
  }
  // Pops each set as it comes, up to and with set `last`.
  void PopThrough(int last) {
    for (int n = 1; n <= last; ++n) {
      // A failed assert here returns from this helper alone, so a test that depends on the next
      // set asserts it again itself.
      ASSERT_TRUE(StepToSet(n)) << "set " << n;
      PopAll();
    }
  }
  std::vector<Target*> Balloons() {
    std::vector<Target*> all;
    game().world().ForEach<Target>([&](Target& t) { all.push_back(&t); });
    return all;
  }

  std::unique_ptr<sim::GameSim> game_;
  std::vector<SpawnRequest> asked;
};

struct Spot {
  double dx, dy;  // from the room's middle and the ground line
  const char* dir;
};
struct SetRow {
  std::vector<Spot> balloons;
  bool heldBack;     // grows in a frame later
  const char* hint;  // on mobile releases; null: none of its own
  // What the thumb's dir and swipeDir must be. The side is opposite to the balloon's place: a
  // balloon at -96 has 1, one at 96 has -1. A swipe up is 1 and a swipe down -1; the value is
  // compared for swipes alone.
  int side, swipeDir;
};

TEST_F(Tutorial, TwelveSetsAskForTheirStrikesWithTheirHintsOnMobileReleasesOnly) {
  const SetRow rows[] = {
      {{{-96, -104, "left"}}, true, kThumbTap, 1, 0},
      {{{96, -104, "right"}}, true, kThumbTap, -1, 0},
      {{{96, 6, "down"}}, true, kThumbSwipe, -1, -1},
      {{{-96, 6, "left"}}, true, kThumbTap, 1, 0},
      {{{-96, -232, "up"}, {-128, -232, "left"}}, false, kThumbSwipe, 1, 1},
      {{{-96, 6, "down"}}, false, kThumbSwipe, 1, -1},
      {{{96, 6, "right"}}, false, nullptr, 0, 0},
      {{{96, -232, "up"}, {128, -232, "right"}}, false, kThumbSwipe, -1, 1},
      {{{-96, -104, "left"}}, false, nullptr, 0, 0},
      {{{-96, 6, "down"}}, false, nullptr, 0, 0},
      {{{96, 6, "right"}}, false, nullptr, 0, 0},
      {{{64, -318, "up"}, {-64, -328, "up"}}, false, nullptr, 0, 0},
  };
  for (const char* release : {kReleaseDefault, kReleasePlom}) {
    Start(kLevelForest, release);
    const bool mobile = std::string(release) == kReleasePlom;
    const double cx = game().world().SceneWidth() / 2;
    int n = 0;
    for (const SetRow& row : rows) {
      ++n;
      ASSERT_TRUE(StepToSet(n)) << release << " set " << n;
      const std::vector<Target*> balloons = Balloons();
      // Set 12 is still counted on a mobile release but makes no balloons, so there is nothing to
      // compare or pop.
      if (mobile && n == 12) {
        EXPECT_TRUE(balloons.empty()) << "no overhead set on a mobile release";
        continue;
      }
      ASSERT_EQ(balloons.size(), row.balloons.size()) << release << " set " << n;
      for (std::size_t i = 0; i < balloons.size(); ++i) {
        EXPECT_EQ(balloons[i]->x, cx + row.balloons[i].dx) << release << " set " << n;
        EXPECT_NEAR(balloons[i]->y, global.ground + row.balloons[i].dy, 1) << release << " set " << n;
        EXPECT_EQ(balloons[i]->dir, row.balloons[i].dir) << release << " set " << n;
      }
      // Made and grown by a frame in the same step: one held back by a frame is not shown yet.
      EXPECT_EQ(balloons[0]->visible, !row.heldBack) << release << " set " << n;
      const TutorialThumb* thumb = game().First<TutorialThumb>();
      if (!mobile) {
        EXPECT_EQ(thumb, nullptr) << "set " << n;
      } else if (row.hint) {
        ASSERT_NE(thumb, nullptr) << "set " << n;
        EXPECT_EQ(thumb->state, row.hint) << "set " << n;
        EXPECT_EQ(thumb->dir, row.side) << "set " << n;
        if (std::string(row.hint) == kThumbSwipe) {
          EXPECT_EQ(thumb->swipeDir, row.swipeDir) << "set " << n;
        }
      }
      const ControlsBanner* banner = game().First<ControlsBanner>();
      ASSERT_NE(banner, nullptr) << release << " set " << n;
      // The second picture comes with set 3, the first set that asks for a strike downwards.
      const char* picture = Mobile() ? (n >= 3 ? "controls_second_mobile" : "sprite_controls_mobile")
                                     : (n >= 3 ? "controls_second" : "controls_banner");
      EXPECT_EQ(banner->sprite, SpriteIfAny(picture)) << release << " set " << n;
      PopAll();
    }
  }
}

TEST_F(Tutorial, ASetOfTwoGoesOnOnlyOnceBothAreGone) {
  Start();
  PopThrough(4);
  ASSERT_TRUE(StepToSet(5));
  std::vector<Target*> balloons = Balloons();
  ASSERT_EQ(balloons.size(), 2u);
  balloons[0]->Destroy();
  // Twelve times the 5 frames that follow a full pop, so what holds the set is the second balloon
  // and not a delay still running.
  game().Step(60);
  EXPECT_EQ(Director().targetSet, 5) << "the second balloon still stands";
  EXPECT_EQ(Balloons().size(), 1u);
  balloons[1]->Destroy();
  game().Step(4);
  EXPECT_EQ(Director().targetSet, 5);
  game().Step();
  EXPECT_EQ(Director().targetSet, 6) << "the next set 5 frames after the last pop";
}

TEST_F(Tutorial, OnAMobileReleaseTheEndFollowsTheEleventhSetTenFramesOnWithoutOverheadBalloons) {
  Start(kLevelForest, kReleasePlom);
  PopThrough(11);
  ASSERT_TRUE(StepToSet(12));
  EXPECT_TRUE(Balloons().empty());
  game().Step(9);
  EXPECT_EQ(Director().targetSet, 12);
  game().Step();
  EXPECT_EQ(Director().targetSet, 13);
  EXPECT_FALSE(ConfigInstance()->showTutorial);
}

TEST_F(Tutorial, TheEndGivesAnAxeTellsTheSecondsAndStartsTheLevelsOwnTick) {
  for (const char* level : {kLevelCity, kLevelForest}) {
    SpawnControl& d = Start(level);
    const int ownTick = SpawnLevelTickTimer(level);
    const int otherTick = ownTick == SpawnControl::kTimerCityTick ? SpawnControl::kTimerForestTick : SpawnControl::kTimerCityTick;
    PopThrough(11);
    ASSERT_TRUE(StepToSet(12));
    // Moves the virtual clock by 12.5 seconds, in microseconds, while set 12 stands. The exact
    // 12500 milliseconds expected below need the stepped frames to add nothing to the measured
    // time; they become 12.5 in the stat and 12.50 in the message.
    game().backend().virtualClock().Advance(12'500'000);
    PopAll();
    ASSERT_TRUE(StepToSet(13)) << level;
    const Player& pig = *game().First<Player>();
    const ProjectileAxe* axe = game().First<ProjectileAxe>();
    ASSERT_NE(axe, nullptr) << level;
    EXPECT_EQ(axe->ID, "axe");
    EXPECT_TRUE(axe->catchable);
    EXPECT_NEAR(std::abs(axe->xstart - pig.x), 64, 1) << level;
    EXPECT_FALSE(ConfigInstance()->showTutorial);
    EXPECT_EQ(global.tutorial, 0);
    ASSERT_NE(game().First<ControlsBanner>(), nullptr);
    EXPECT_TRUE(game().First<ControlsBanner>()->hide);
    EXPECT_EQ(d.bloonTime, 12500) << level;
    EXPECT_EQ(RunStatValue("stat_bloon_time"), 12.5) << level;
    ASSERT_NE(game().First<PopMessage>(), nullptr);
    EXPECT_EQ(game().First<PopMessage>()->text, "12.50");
    EXPECT_TRUE(game().Logged("BALLONS TOOK: 12500 12.50"));
    EXPECT_FALSE(game().Logged("Achieve: a_bloons")) << "too slow";
    // Counted down once already, in the frame that set it.
    EXPECT_EQ(d.timer[ownTick], SpawnControl::kTutorialEndDelay - 1) << level;
    EXPECT_EQ(d.timer[otherTick], -1) << level;
    EXPECT_TRUE(asked.empty()) << "no wolves before the tick";
    // Two frames more than the timer still shows, enough for the tick to fire and its requests to
    // be recorded.
    game().Step(SpawnControl::kTutorialEndDelay + 1);
    EXPECT_FALSE(asked.empty()) << level << ": the waves begin";
  }
}

TEST_F(Tutorial, AFastRunEarnsTheBalloonFeatWithMoreTimeOnATouchInterface) {
  // On touch 7 seconds still earn the feat and 7.5 do not, so the limit includes 7. Without touch
  // 5 pass and 6.5 fail.
  const struct {
    double seconds;
    bool touch;
    bool earned;
  } rows[] = {{5, false, true}, {6.5, false, false}, {6.5, true, true}, {7.5, true, false}, {7, true, true}};
  for (const auto& row : rows) {
    Start();
    PopThrough(11);
    ASSERT_TRUE(StepToSet(12));
    // Switched once set 12 stands, so it can still decide the time limit but no longer which
    // balloons that set makes.
    ConfigInstance()->fakeMobile = row.touch;
    game().backend().virtualClock().Advance(static_cast<std::int64_t>(row.seconds * 1'000'000));
    PopAll();
    ASSERT_TRUE(StepToSet(13));
    EXPECT_EQ(game().Logged("Achieve: a_bloons"), row.earned) << row.seconds << (row.touch ? " on touch" : "");
  }
}

TEST_F(Tutorial, BalloonsLeftAloneTimeOutAndTheTutorialStillEnds) {
  Start();
  // Nothing is popped here. The limit allows 400 frames for each of the 12 sets, 4800 in all.
  ASSERT_TRUE(StepToSet(13, 12 * 400));
  EXPECT_FALSE(ConfigInstance()->showTutorial);
  game().Step(SpawnControl::kTutorialEndDelay + 1);
  EXPECT_FALSE(asked.empty());
}

TEST_F(Tutorial, LeavingBeforeTheEndKeepsItForTheNextFight) {
  Start();
  PopThrough(3);
  eng::GotoScene(kRoomStart);
  game().Step(6);
  EXPECT_TRUE(ConfigInstance()->showTutorial);
  EXPECT_EQ(global.tutorial, 1);
  eng::GotoScene(kRoomGame);
  game().Step();
  EXPECT_TRUE(Director().tutorial);
  EXPECT_EQ(Director().targetSet, 0);
  // The new director starts again from set 0 and must bring the first set within 61 frames, a
  // tighter limit than the usual 400.
  EXPECT_TRUE(StepToSet(1, 61));
}

// A player who strikes each balloon the way its arrow asks, and catches nothing: a balloon
// overhead is reached by a jump (two for the highest) and struck from the top of it.
TEST_F(Tutorial, StrikingEachBalloonItsWayRunsAllSetsTheEndAndThenWolves) {
  Start();
  const auto press = [&](int key) {
    game().Hold(key, 2);
    game().Step();
  };
  const auto jumpToTheTop = [&](const eng::Ref<Target>& balloon, int jumps) {
    for (int j = 0; j < jumps && balloon; ++j) {
      press(eng::key::Up);
      // Waits while vSpeed is above 0, which is the rise, so that a second jump starts from the
      // top of the first and the strike comes from the top of the last.
      for (int f = 0; f < 40 && balloon && game().First<Player>()->vSpeed > 0; ++f) game().Step();
    }
  };
  ASSERT_TRUE(StepToSet(1));
  std::vector<int> struck;
  while (Director().targetSet <= kTutorialSets) {
    const int n = Director().targetSet;
    struck.push_back(n);
    // Refs instead of pointers, because a Ref turns false once its balloon is gone, and one strike
    // can take both balloons of a set.
    std::vector<eng::Ref<Target>> set;
    for (Target* made : Balloons()) set.emplace_back(*made);
    for (const eng::Ref<Target>& balloon : set) {
      for (int f = 0; f < 20 && balloon && balloon->scale < 1; ++f) game().Step();
      if (!balloon) continue;  // the strike at its neighbour took it
      const std::string dir = balloon->dir;
      const Player& pig = *game().First<Player>();
      const bool overhead = balloon->y < pig.y - 100;
      // Smaller y is higher. The last set hangs 318 and 328 above the ground and takes two jumps,
      // the ones at 232 take one.
      if (overhead) jumpToTheTop(balloon, balloon->y < global.ground - 300 ? 2 : 1);
      if (!balloon) continue;
      int key = dir == "left" ? eng::key::Left : dir == "right" ? eng::key::Right : eng::key::Down;
      // For a balloon overhead the key follows the side it lies on and not its arrow; an arrow
      // pointing up would otherwise end as Down.
      if (overhead) key = balloon->x < pig.x ? eng::key::Left : eng::key::Right;
      press(key);
      for (int f = 0; f < 30 && balloon; ++f) game().Step();
      EXPECT_FALSE(balloon) << "set " << n << ": the " << dir << " balloon was missed";
      // A missed balloon is removed after the failure is noted, so that the remaining sets can
      // still be played.
      if (balloon) balloon->Destroy();
      for (int f = 0; f < 40 && game().First<Player>()->midAir; ++f) game().Step();  // back on the ground
    }
    ASSERT_TRUE(StepToSet(n + 1)) << "after set " << n;
  }
  EXPECT_EQ(struck, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << "every set came and was struck";
  game().Step(SpawnControl::kTutorialEndDelay + 1);
  EXPECT_FALSE(asked.empty());
}

}  // namespace
