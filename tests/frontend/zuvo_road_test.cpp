// A player's road on the portal's edition, against the local portal: the splash click, a fight,
// a pause, an ad break over it, the page resizing the window, and both ends of a revive video.
// The same road on the plain edition tells the page nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/startup/config.h"
#include "core/startup/services.h"
#include "engine/bridges/local_portal.h"
#include "frontend/ads.h"
#include "frontend/game_over_menu.h"
#include "frontend/pause.h"
#include "progress/fight_stats.h"
#include "progress/stats_manager.h"
#include "support/booted_game.h"

namespace {

// Plays a whole visit through the game and checks what the portal is told and how its messages act
// on the game. One helper boots an edition, taps keys, injects portal messages and reads back the
// sent events and the sound gain. The first test follows one continuous road, so each part starts
// from the state the previous one left and its order matters. The second sends similar messages to
// the plain edition and expects no events. The cast throws if the bridge in use is not the local
// portal.
eng::LocalPortal& Portal() { return dynamic_cast<eng::LocalPortal&>(PortalBridge()); }

class Road {
 public:
  explicit Road(const BuildSettings& build) { sim.Boot(build); }

  void Tap(int key) {
    sim.Press(key);
    sim.Step();
    sim.Release(key);
    sim.Step();
  }
  // Without json the message carries no payload. Two frames pass so that its effects are there
  // when the test looks.
  void Message(const std::string& name, std::optional<std::string> json = std::nullopt) {
    Portal().Inject(name, std::move(json));
    sim.Step(2);
  }
  // The last gain change wins. With none the result is empty rather than 1, so a check for full
  // volume also proves that a change was sent.
  std::optional<float> Gain() const {
    std::optional<float> gain;
    for (const eng::SoundEvent& e : sim.sounds())
      if (e.type == eng::SoundEvent::Type::MasterGain) gain = e.gain;
    return gain;
  }
  // The full history in sending order, so a test can compare the whole road or just its last
  // event.
  std::vector<std::string> Sent() const {
    std::vector<std::string> names;
    for (const auto& event : Portal().sentEvents()) names.push_back(event.name);
    return names;
  }
  Player* Pig() { return sim.First<Player>(); }
  int Width() { return sim.world().backend().window().Width(); }
  int Height() { return sim.world().backend().window().Height(); }

  // Splash, its click, the main screen and Enter on it; then a few kills.
  void IntoAFight() {
    sim.Step(40);
    sim.PressMouse(eng::MouseButton::Left);
    sim.Step();
    sim.ReleaseMouse(eng::MouseButton::Left);
    // A failed ASSERT in a helper ends only the helper, so the tests check for a fatal failure
    // after calling it.
    ASSERT_GE(sim.StepUntilScene(kRoomStart, 60), 0);
    sim.Step(20);
    Tap(eng::key::Enter);
    ASSERT_GE(sim.StepUntilScene(kRoomGame, 10), 0);
    sim.Step(40);
    booted::StopWaves(sim);
    // No wolf is really killed; the global counters and the run's statistic are set to the same 4,
    // so the totals checked after the break must both grow by 4.
    global.kills = global.killsSession = 4;
    RunStatIncrease("stat_total_kills", 4);
  }

  sim::GameSim sim;
};

TEST(ZuvoRoad, ThePortalSeesTheWholeRoad) {
  Road road(sim::WebEdition(kReleaseZuvo));
  road.IntoAFight();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(road.Sent(), (std::vector<std::string>{"mainMenuOpen", "gameStart"}));

  road.Tap(eng::key::Letter('P'));
  ASSERT_TRUE(global.pause);
  EXPECT_EQ(road.Sent().back(), "gamePause");

  // A break over the pause: silent, and Enter does not resume the fight meanwhile.
  const double mergedKills = TotalStatValue("stat_total_kills").value_or(0);
  // Both totals are noted before the break, since its end restarts the fight and adds the run to
  // them.
  const double banked = global.totalKills;
  road.Message("zuvo.break.started");
  EXPECT_EQ(road.Gain(), 0.0f);
  road.Tap(eng::key::Enter);
  EXPECT_TRUE(global.pause) << "the menus' confirm waits for the break";
  EXPECT_EQ(road.sim.Count<PauseMenu>(), 1);
  // The reference dies with this pig. A pig that exists afterwards while the reference is false
  // proves a new fight rather than a resumed one.
  const eng::Ref<Player> first = road.Pig();
  road.Message("zuvo.break.completed");
  EXPECT_EQ(road.Gain(), 1.0f);
  EXPECT_EQ(road.sim.Scene(), kRoomGame);
  EXPECT_FALSE(global.pause);
  ASSERT_NE(road.Pig(), nullptr);
  EXPECT_FALSE(first) << "the fight started again";
  EXPECT_EQ(TotalStatValue("stat_total_kills").value_or(0), mergedKills + 4) << "the run was merged first";
  EXPECT_EQ(global.totalKills, banked + 4);
  EXPECT_EQ(road.Sent().back(), "gameStart");

  road.Message("resize", R"({"width":960,"height":540})");
  EXPECT_EQ(road.Width(), 960);
  EXPECT_EQ(road.Height(), 540);
  // Only the width is bad here, yet the whole message must be ignored and the window stay at 960
  // by 540.
  road.Message("resize", R"({"width":0,"height":540})");
  EXPECT_EQ(road.Width(), 960) << "a width of 0 is no size";
  EXPECT_EQ(road.Height(), 540);

  // The break's end began a new fight, so its waves have to be stopped as well.
  booted::StopWaves(road.sim);
  PlayerDies(*road.Pig());
  road.sim.Step(2);
  ASSERT_EQ(road.sim.Count<GameOverMenu>(), 1);
  AdsShowReviveAd();
  EXPECT_EQ(road.Sent().back(), "revive");
  road.Message("zuvo.rewarded.started");
  EXPECT_EQ(road.Gain(), 0.0f);
  road.Message("zuvo.rewarded.completed");
  EXPECT_EQ(road.Gain(), 1.0f);
  EXPECT_FALSE(road.Pig()->dead) << "the video revived the pig";
  EXPECT_EQ(road.sim.Count<GameOverMenu>(), 0);

  PlayerDies(*road.Pig());
  road.sim.Step(2);
  // There is one game-over menu before and after the failed video, so the count cannot show the
  // rebuild; only this reference can.
  const eng::Ref<GameOverMenu> before = road.sim.First<GameOverMenu>();
  ASSERT_TRUE(before);
  road.Message("zuvo.rewarded.failed");
  EXPECT_TRUE(road.Pig()->dead);
  EXPECT_FALSE(before) << "the game-over screen is rebuilt";
  EXPECT_EQ(road.sim.Count<GameOverMenu>(), 1);
  // The failed video came without another request, so "revive" stands in the list once.
  EXPECT_EQ(road.Sent(), (std::vector<std::string>{"mainMenuOpen", "gameStart", "gamePause", "gameStart", "revive"}));
}

TEST(ZuvoRoad, ThePlainEditionTellsThePageNothing) {
  Road road(sim::Edition(kReleaseDefault));
  road.IntoAFight();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  road.Tap(eng::key::Letter('P'));
  road.Message("zuvo.break.started");
  road.Message("zuvo.break.completed");
  PlayerDies(*road.Pig());
  road.sim.Step(2);
  // Even asking for the revive video sends nothing on this edition.
  AdsShowReviveAd();
  EXPECT_TRUE(road.Sent().empty());
}

}  // namespace
