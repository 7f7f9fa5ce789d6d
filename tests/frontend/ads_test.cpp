// The ad hooks: the banner's flags on the pause screen, the promotion predicate, which editions
// send portal events, and what the revive request and a granted outfit do without any ad.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/services.h"
#include "engine/bridges/local_portal.h"
#include "flow/game_flow.h"
#include "frontend/ads.h"
#include "frontend/game_over_menu.h"
#include "frontend/menu_dispatch.h"
#include "frontend/pause.h"
#include "frontend/skins.h"
#include "progress/stats_manager.h"
#include "support/booted_game.h"

namespace {

// The cast to a reference throws std::bad_cast if the bridge is of another type, so a test stops
// there instead of reading the wrong object.
const eng::LocalPortal& Portal() { return dynamic_cast<const eng::LocalPortal&>(PortalBridge()); }

// Callers take the size of the portal's list before the action and pass it as `first`, which
// leaves out whatever entering the fight had already sent. With nothing new since then the result
// is empty.
std::vector<std::string> EventsFrom(std::size_t first) {
  std::vector<std::string> names;
  const auto& sent = Portal().sentEvents();
  for (std::size_t i = first; i < sent.size(); ++i) names.push_back(sent[i].name);
  return names;
}

TEST(Ads, ThePauseScreenShowsTheBannerAfterFiveDeathsOrOnIos) {
  struct Case {
    const char* name;
    double deaths;
    eng::OsType os;
    bool adsOn;
    bool hidden;
  };
  // The rows sit on both sides of the limit: 5 deaths keep the banner hidden and the sixth shows
  // it. iOS needs no deaths, and ads switched off win over both, even with 50 deaths on iOS.
  const std::vector<Case> cases = {
      {"five deaths", 5, eng::OsType::Linux, true, true},
      {"six deaths", 6, eng::OsType::Linux, true, false},
      {"iOS at once", 0, eng::OsType::Ios, true, false},
      {"ads off", 50, eng::OsType::Ios, false, true},
  };
  for (const Case& c : cases) {
    sim::GameSim sim;
    // Set before EnterFight, so the game boots on this system already.
    sim.backend().headlessSystem().SetOs(c.os);
    ASSERT_NE(booted::EnterFight(sim, sim::Edition(kReleaseDefault)), nullptr) << c.name;
    Config& config = *ConfigInstance();
    EXPECT_TRUE(config.bannerHidden) << c.name << ": the fight starts with the banner hidden";
    // Written after the fight is entered and before the pause, because the pause is what decides
    // about the banner.
    global.totalDeaths = c.deaths;
    config.adsEnabled = c.adsOn;
    PauseGame();
    sim.Step();
    EXPECT_EQ(config.bannerHidden, c.hidden) << c.name;
    EXPECT_FALSE(config.bannerVisible) << c.name << ": no provider ever shows one";
    // PauseGame is a toggle: the first call paused the fight, this one resumes it.
    PauseGame();
    sim.Step();
    EXPECT_TRUE(config.bannerHidden) << c.name << ": resuming hides it again";
  }
}

TEST(Ads, DisablingAdsHidesTheBannerAndIsSaved) {
  sim::GameSim sim;
  booted::Boot(sim, kRoomStart);
  Config& config = *ConfigInstance();
  // The banner is put on show first, so that finding it hidden below proves AdsDisable did it.
  config.bannerHidden = false;
  AdsDisable();
  EXPECT_FALSE(AdsAreEnabled());
  EXPECT_TRUE(config.bannerHidden);
  eng::IniFile ini;
  ASSERT_TRUE(SettingsFileOpen(ini));
  // The fallback of 1 differs from the expected 0, so a key that was never written fails the test
  // too.
  EXPECT_EQ(ini.ReadNumber("settings", "adsEnabled", 1), 0);
}

TEST(Ads, APromotionNeedsMoreThanTwentyFiveLifetimeKillsAndAdsOn) {
  struct Case {
    double kills;
    bool adsOn;
    bool promo;
  };
  sim::GameSim sim;
  booted::Boot(sim, kRoomStart);
  // One booted game serves all rows because each row sets both inputs. The last row has enough
  // kills, 26, so there only the ads switch can turn the promotion down.
  for (const Case& c : {Case{25, true, false}, Case{26, true, true}, Case{26, false, false}}) {
    sim.First<StatsManager>()->total["stat_total_kills"] = c.kills;
    ConfigInstance()->adsEnabled = c.adsOn;
    EXPECT_EQ(CanShowPromo(), c.promo) << c.kills << " kills, ads " << c.adsOn;
  }
}

// Each way the game tells the portal something, on each edition: only zuvo sends.
TEST(Ads, PortalEventsAreSentOnZuvoOnly) {
  using Step = std::function<void(sim::GameSim&)>;
  const Step nothing = [](sim::GameSim&) {};
  const Step paused = [](sim::GameSim& s) {
    PauseGame();
    s.Step(3);
  };
  // `before` brings the fight into the state the event needs, and `cause` is the one action whose
  // events are compared. Both get a fight freshly entered for that row.
  struct Trigger {
    const char* event;
    Step before, cause;
  };
  const std::vector<Trigger> triggers = {
      {"gameStart", nothing, [](sim::GameSim&) { GameRoomShow(kModeOneHp); }},
      {"gamePause", nothing, [](sim::GameSim&) { PauseGame(); }},
      {"gameResume", paused, [](sim::GameSim&) { PauseGame(); }},
      {"revive", nothing, [](sim::GameSim&) { AdsShowReviveAd(); }},
      {"gameExit", paused,
       [](sim::GameSim&) {
         // The assertion sits in a lambda, so a missing item leaves only the lambda; the
         // comparison of events in the test still runs afterwards.
         MenuItem* back = MenuItemFind("back");
         ASSERT_NE(back, nullptr);
         MenuToggletItem(eng::First<PauseMenu>(), *back, 1);
       }},
  };
  // Release and web vary separately: the default release runs as desktop and as web, which shows
  // that being a web build is not enough to send.
  for (const BuildSettings& build : {sim::WebEdition(kReleaseZuvo), sim::Edition(kReleaseDefault),
                                     sim::Edition(kReleaseSteam), sim::WebEdition(kReleaseDefault)}) {
    for (const Trigger& t : triggers) {
      sim::GameSim sim;
      ASSERT_NE(booted::EnterFight(sim, build), nullptr);
      t.before(sim);
      // Counted after `before` has run. For gameResume that step pauses the fight, and on zuvo the
      // gamePause it sends must not show up among the events of the resume.
      const std::size_t before = Portal().sentEvents().size();
      t.cause(sim);
      const std::vector<std::string> expected =
          build.release == kReleaseZuvo ? std::vector<std::string>{t.event} : std::vector<std::string>{};
      // The whole list is compared, so an event sent twice, or a second one beside it, fails as
      // well.
      EXPECT_EQ(EventsFrom(before), expected) << build.release << (build.web ? " web" : "") << ": " << t.event;
    }
  }
}

// The same GameRoomShow call sends gameStart for the one-hit mode in the test above; here only the
// mode differs.
TEST(Ads, TheBallGameSendsNoFightStart) {
  sim::GameSim sim;
  ASSERT_NE(booted::EnterFight(sim, sim::WebEdition(kReleaseZuvo)), nullptr);
  const std::size_t before = Portal().sentEvents().size();
  GameRoomShow(kModeWolfball);
  EXPECT_TRUE(EventsFrom(before).empty());
}

TEST(Ads, OnZuvoTheReviveRequestHoldsThePigWeakly) {
  sim::GameSim sim;
  Player* pig = booted::EnterFight(sim, sim::WebEdition(kReleaseZuvo));
  ASSERT_NE(pig, nullptr);
  PlayerDies(*pig);
  sim.Step();
  AdsShowReviveAd();
  const Config& config = *ConfigInstance();
  EXPECT_EQ(config.adIntent, kIntentRevive);
  // The pointer reaches into config.adArg itself, so it is good only while that variant keeps
  // holding a reference. It is null if the variant holds anything else.
  const auto* held = std::get_if<eng::Ref<eng::Instance>>(&config.adArg);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->get(), pig);
  EXPECT_TRUE(pig->dead) << "the portal's video revives, not the request";
  // Leaving the fight destroys the pig. From here `pig` must not be followed; the held reference
  // reads as null instead.
  eng::GotoScene(kRoomStart);
  sim.Step();
  EXPECT_EQ(held->get(), nullptr) << "the fight is over and its pig with it";
}

// Without a provider: a developer revives at once; anyone else gets the game-over screen back.
TEST(Ads, WithoutAVideoTheReviveRequestRevivesOnlyADeveloper) {
  for (const bool dev : {true, false}) {
    BuildSettings build = sim::Edition(kReleasePlom);
    build.dev = dev;
    sim::GameSim sim;
    Player* pig = booted::EnterFight(sim, build);
    ASSERT_NE(pig, nullptr);
    PlayerDies(*pig);
    sim.Step();
    // Any game-over screen already open is removed, so the one counted below for a player can only
    // come from the revive request.
    eng::ForEach<GameOverMenu>([](GameOverMenu& screen) { screen.Destroy(); });
    AdsShowReviveAd();
    sim.Step();
    EXPECT_EQ(pig->dead, !dev) << (dev ? "developer" : "player");
    EXPECT_EQ(sim.Count<GameOverMenu>(), dev ? 0 : 1) << (dev ? "developer" : "player");
    EXPECT_EQ(ConfigInstance()->adIntent, kIntentNone) << "no video, so nothing waits";
  }
}

// An outfit reward for an id outside the catalogue unlocks and writes nothing, but still
// refreshes, shakes, opens the fight's game-over screen and clears the intent.
TEST(Ads, AnUnknownOutfitRewardGrantsNothingButFinishes) {
  sim::GameSim sim;
  ASSERT_NE(booted::EnterFight(sim, sim::WebEdition(kReleaseZuvo)), nullptr);
  Config& config = *ConfigInstance();
  config.adIntent = kIntentSkin;
  config.adArg = std::string("nosuchoutfit");
  // A copy, taken before the reward, so that the catalogue can be compared record by record
  // afterwards.
  const std::vector<SkinRecord> before = global.skins;
  AdsRewardFinished(kIntentSkin, config.adArg);
  sim.Step();
  EXPECT_EQ(config.skins[0], "default");
  EXPECT_FALSE(SkinIsUnlocked("nosuchoutfit"));
  EXPECT_EQ(sim.Count<GameOverMenu>(), 1);
  EXPECT_EQ(config.adIntent, kIntentNone);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(config.adArg));
  // An equal size shows that no record was added for the unknown id, and keeps the index in the
  // loop below within both lists.
  ASSERT_EQ(global.skins.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(global.skins[i].locked, before[i].locked);
}

}  // namespace
