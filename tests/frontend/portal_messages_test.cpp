// The portal page's messages on the zuvo edition, one table: where the game stands when they
// arrive (scene, screen, pending intent), and what follows (state, master gain, events sent to
// the page, log).
#include <gtest/gtest.h>

#include <functional>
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
#include "frontend/portal_messages.h"
#include "frontend/skin_select.h"
#include "frontend/skins.h"
#include "progress/fight_stats.h"
#include "progress/stats_manager.h"
#include "support/booted_game.h"

namespace {

// Sends the page's messages into the game through the local portal and compares the outcome with a
// table. Arrive brings a fresh simulation to one Place, Before records the state there, and the
// messages go in one a frame. The common results are checked for every row, and the row's own
// check does the rest. Two further tests call JsCallback directly for cases that need another
// system or a portal that isn't ready. Portal() casts by reference, so a bridge of another type
// throws instead of returning null.
eng::LocalPortal& Portal() { return dynamic_cast<eng::LocalPortal&>(PortalBridge()); }

// Where the game stands when the messages come.
enum class Place {
  // The places after Fight build on it: a paused fight, or a death, then the request for the
  // revive video, then leaving for the start scene with that request still open.
  Splash, Start, Fight, FightPageSaysNo, GameOver, Paused, ReviveAsked, ReviveAskedThenLeft,
  BeachOffered, UnknownOutfitOffered  // the carousel, with the "skin" intent for that outfit
};

// No json means that the message comes without any payload, which is a different case from a
// payload that can't be parsed.
struct Message {
  std::string name;
  std::optional<std::string> json;
};

// The state after Arrive and before the first message, for checks that compare old with new. The
// two Refs turn false once their object has ended, so a check can tell a rebuilt pig or screen
// from one that stayed.
struct Before {
  double totalKills = 0, mergedKills = 0;
  double w = 0, h = 0;
  eng::Ref<Player> pig;
  eng::Ref<GameOverMenu> gameOver;
};

// One row of the table. An empty gain demands that the master gain is never set, which differs
// from 0, where it must be silenced. An empty sent list demands that no event goes out. A null
// check adds nothing to the common comparisons.
struct MessageCase {
  const char* name;
  Place place;
  std::vector<Message> messages;
  std::string scene;              // the scene afterwards
  bool adPlaying;
  std::optional<float> gain;      // the last master gain set; none: never set
  std::vector<std::string> sent;  // events sent to the page after the set-up
  std::string logged;             // a log line holding this ("" for no check)
  std::function<void(sim::GameSim&, const Config&, const Before&)> check;
};

// Brings the game to the place step by step and returns as soon as it is reached. An ASSERT in
// here ends only this function, so the caller has to ask for a fatal failure before it goes on.
void Arrive(sim::GameSim& sim, Place place) {
  const BuildSettings zuvo = sim::WebEdition(kReleaseZuvo);
  // A single frame after the boot leaves the game on its splash, where there is no menu and no
  // fight.
  if (place == Place::Splash) {
    sim.Boot(zuvo);
    sim.Step();
    return;
  }
  if (place == Place::Start || place == Place::BeachOffered || place == Place::UnknownOutfitOffered) {
    booted::Boot(sim, kRoomStart, {}, zuvo);
    sim.Step(10);
    if (place == Place::Start) return;
    ASSERT_TRUE(eng::Exists<SkinSelect>()) << "the main screen's carousel";
    Config& config = *ConfigInstance();
    // The intent is written by hand, as if the video had been requested. A completed reward reads
    // it to decide what to grant, and adArg names the outfit.
    config.adIntent = kIntentSkin;
    config.adArg = std::string(place == Place::BeachOffered ? "beach" : "nosuchoutfit");
    return;
  }
  Player* pig = booted::EnterFight(sim, zuvo);
  ASSERT_NE(pig, nullptr);
  // Without new waves the fight stays as it was set up while the messages come in.
  booted::StopWaves(sim);
  // The 3 kills go both into the global counters and into the run's stats, because a restart adds
  // each to a total of its own. The merge case expects 3 more in both.
  global.kills = global.killsSession = 3;
  RunStatIncrease("stat_total_kills", 3);
  if (place == Place::Paused) {
    PauseGame();
    sim.Step(3);
  }
  // The answer changes only once the fight is running, so the boot and the entry still get the
  // usual one.
  if (place == Place::FightPageSaysNo) Portal().SetQueryAnswer(false);
  if (place == Place::Fight || place == Place::FightPageSaysNo || place == Place::Paused) return;
  PlayerDies(*pig);
  sim.Step(2);
  if (place == Place::GameOver) return;
  // The request leaves the revive intent pending, and the reward messages later act on it.
  AdsShowReviveAd();
  sim.Step();
  if (place == Place::ReviveAskedThenLeft) {
    // The scene changes with the intent still set, so a late answer finds no fight to revive the
    // player in.
    eng::GotoScene(kRoomStart);
    sim.Step(6);
  }
}

// Builds the table on the first call and keeps it for the whole run. The rows hold lambdas that
// outlive this call, so the helpers below are captured by value; a reference to one would dangle.
const std::vector<MessageCase>& Cases() {
  using M = std::vector<Message>;
  // Returns a check for a pig that must be alive or dead, as the row asks. The ASSERT leaves only
  // the check, before a null pig could be read.
  const auto pigAlive = [](bool alive) {
    return [alive](sim::GameSim& s, const Config&, const Before&) {
      const Player* pig = s.First<Player>();
      ASSERT_NE(pig, nullptr);
      EXPECT_EQ(!pig->dead, alive);
    };
  };
  // Compares the size in two places, the config and the backend's window, since a resize has to
  // change both or neither.
  const auto fitted = [](sim::GameSim& s, const Config& c, double w, double h) {
    EXPECT_EQ(c.w, w);
    EXPECT_EQ(c.h, h);
    EXPECT_EQ(s.world().backend().window().Width(), w) << "the page's window is refitted";
    EXPECT_EQ(s.world().backend().window().Height(), h);
  };
  const auto size = [fitted](double w, double h) {
    return [fitted, w, h](sim::GameSim& s, const Config& c, const Before&) { fitted(s, c, w, h); };
  };
  // Uses the size recorded before the message, so a refused resize must leave it exactly as it
  // was.
  const auto unchanged = [fitted](sim::GameSim& s, const Config& c, const Before& b) { fitted(s, c, b.w, b.h); };
  // A fresh fight: another pig, alive, no menu.
  const auto restarted = [](sim::GameSim& s, const Config&, const Before& b) {
    const Player* pig = s.First<Player>();
    ASSERT_NE(pig, nullptr);
    // The old pig's Ref must be false, because a revived pig would also be alive but would still
    // be the same object.
    EXPECT_FALSE(b.pig) << "the fight's pig is gone with its scene";
    EXPECT_FALSE(pig->dead);
    EXPECT_FALSE(eng::Exists<Menu>());
  };
  // The log line for a readable payload whose size is refused: zero, 16385, a text instead of a
  // number, or a missing height. A list, broken JSON or no JSON ends in another log line, but the
  // size stays the same there too.
  const std::string bad = "resize: keeps 1024 x 576";
  static const std::vector<MessageCase> cases = {
      {"a refused query drops the message", Place::FightPageSaysNo, M{{"zuvo.break.started", {}}}, kRoomGame, false,
       std::nullopt, {}, "", [](sim::GameSim& s, const Config&, const Before&) {
         // The refusal comes before the message is logged, so not even its arrival may appear.
         EXPECT_FALSE(s.Logged("Game Received Callback"));
       }},
      {"resize to 960 x 540", Place::Start, M{{"resize", R"({"width":960,"height":540})"}}, kRoomStart, false,
       std::nullopt, {}, "Game Received Callback: resize", size(960, 540)},
      {"resize to zero", Place::Start, M{{"resize", R"({"width":0,"height":540})"}}, kRoomStart, false,
       std::nullopt, {}, bad, unchanged},
      {"resize too wide", Place::Start, M{{"resize", R"({"width":16385,"height":540})"}}, kRoomStart, false,
       std::nullopt, {}, bad, unchanged},
      {"resize by text", Place::Start, M{{"resize", R"({"width":"960","height":540})"}}, kRoomStart, false,
       std::nullopt, {}, bad, unchanged},
      {"resize without height", Place::Start, M{{"resize", R"({"width":960})"}}, kRoomStart, false, std::nullopt,
       {}, bad, unchanged},
      {"resize by a list", Place::Start, M{{"resize", "[960,540]"}}, kRoomStart, false, std::nullopt, {},
       "WINDOW RESOLUTION", unchanged},
      {"resize broken", Place::Start, M{{"resize", R"({"width":960,)"}}, kRoomStart, false, std::nullopt, {},
       "WINDOW RESOLUTION", unchanged},
      {"resize without JSON", Place::Start, M{{"resize", {}}}, kRoomStart, false, std::nullopt, {},
       "WINDOW RESOLUTION", unchanged},
      {"a break over the game over", Place::GameOver, M{{"zuvo.break.started", {}}, {"zuvo.break.completed", {}}},
       kRoomGame, false, 1.0f, {"gameStart"}, "", restarted},
      {"a break over the pause merges and banks", Place::Paused,
       M{{"zuvoAdsStarted", {}}, {"zuvoAdsCompleted", {}}}, kRoomGame, false, 1.0f, {"gameStart"}, "",
       [restarted](sim::GameSim& s, const Config& c, const Before& b) {
         restarted(s, c, b);
         // The run's 3 kills are added once to each total. Restarting without the merge would
         // leave both at their old values.
         EXPECT_EQ(global.totalKills, b.totalKills + 3);
         EXPECT_EQ(TotalStatValue("stat_total_kills").value_or(0), b.mergedKills + 3) << "the run is merged";
       }},
      {"a break limit in the fight without a menu", Place::Fight, M{{"zuvoAdsLimit", {}}}, kRoomGame, false, 1.0f,
       {}, "", [](sim::GameSim& s, const Config&, const Before& b) { EXPECT_EQ(s.First<Player>(), b.pig.get()); }},
      {"a break playing", Place::Start, M{{"zuvo.break.started", {}}}, kRoomStart, true, 0.0f, {}, "", nullptr},
      {"a break ends in the start scene", Place::Start, M{{"zuvo.break.started", {}}, {"zuvoAdsError", {}}},
       kRoomStart, false, 1.0f, {}, "", nullptr},
      {"a break ends on the splash", Place::Splash, M{{"zuvo.break.completed", {}}}, kRoomStart, false, 1.0f, {},
       "", nullptr},
      {"a reward without intent", Place::GameOver, M{{"zuvo.rewarded.completed", {}}}, kRoomGame, false, 1.0f, {},
       "", [pigAlive](sim::GameSim& s, const Config& c, const Before& b) {
         pigAlive(false)(s, c, b);
         // The Ref still holds, so the screen was neither closed nor rebuilt by a reward that
         // nobody had asked for.
         EXPECT_TRUE(b.gameOver) << "the same screen stays";
       }},
      {"the revive video completes", Place::ReviveAsked,
       M{{"zuvo.rewarded.started", {}}, {"zuvo.rewarded.completed", {}}}, kRoomGame, false, 1.0f, {}, "",
       [pigAlive](sim::GameSim& s, const Config& c, const Before& b) {
         pigAlive(true)(s, c, b);
         EXPECT_EQ(s.Count<GameOverMenu>(), 0);
         EXPECT_EQ(c.adIntent, kIntentRevive) << "only a finished reward clears it";
       }},
      {"the revive video fails", Place::ReviveAsked, M{{"zuvo.rewarded.started", {}}, {"zuvo.rewarded.failed", {}}},
       kRoomGame, false, 1.0f, {}, "", [pigAlive](sim::GameSim& s, const Config& c, const Before& b) {
         pigAlive(false)(s, c, b);
         // A failed video still sets wasRevived, although the pig stays dead. The one game-over
         // screen is a new object, as the old Ref has ended.
         EXPECT_TRUE(global.wasRevived);
         EXPECT_EQ(s.Count<GameOverMenu>(), 1);
         EXPECT_FALSE(b.gameOver) << "rebuilt";
       }},
      {"a revive after leaving its fight", Place::ReviveAskedThenLeft, M{{"zuvo.rewarded.completed", {}}},
       kRoomStart, false, 1.0f, {}, "", [](sim::GameSim&, const Config&, const Before&) {
         // The reward must not count as a revive once its fight is gone, nor may it close the menu
         // of the scene the player is in now.
         EXPECT_FALSE(global.wasRevived);
         EXPECT_TRUE(eng::Exists<Menu>()) << "the main screen stays";
       }},
      {"a failed revive after leaving its fight", Place::ReviveAskedThenLeft, M{{"zuvo.rewarded.failed", {}}},
       kRoomStart, false, 1.0f, {}, "", [](sim::GameSim& s, const Config&, const Before&) {
         // The failure would normally rebuild the game-over screen, which must not appear over the
         // start scene.
         EXPECT_EQ(s.Count<GameOverMenu>(), 0);
         EXPECT_FALSE(global.wasRevived);
       }},
      {"the beach outfit granted", Place::BeachOffered, M{{"zuvo.rewarded.completed", {}}}, kRoomStart, false, 1.0f,
       {}, "", [](sim::GameSim& s, const Config& c, const Before&) {
         Player* beach = nullptr;
         // The carousel holds several pigs, so the right one is found by its skin and not by its
         // position, which the grant may change.
         s.world().ForEach<Player>([&beach](Player& pig) {
           if (pig.skin == "beach") beach = &pig;
         });
         ASSERT_NE(beach, nullptr);
         EXPECT_FALSE(beach->skinPreview);
         EXPECT_FALSE(beach->adLocked);
         EXPECT_TRUE(beach->selected);
         EXPECT_EQ(beach->position, SkinSelect::kCentreSlot) << "centred";
         EXPECT_EQ(c.skins[0], "beach");
         // SkinIsUnlocked and SkinIsLocked are separate questions, so both are asked about the
         // granted outfit.
         EXPECT_TRUE(SkinIsUnlocked("beach")) << "the settings flag";
         EXPECT_FALSE(SkinIsLocked("beach"));
         EXPECT_EQ(c.adIntent, kIntentNone);
       }},
      {"an unknown outfit granted", Place::UnknownOutfitOffered, M{{"zuvo.rewarded.completed", {}}}, kRoomStart,
       false, 1.0f, {}, "AdsRewardFinished: no outfit nosuchoutfit", [](sim::GameSim& s, const Config& c, const Before&) {
         EXPECT_EQ(c.skins[0], "default");
         EXPECT_FALSE(SkinIsUnlocked("nosuchoutfit"));
         // The intent is used up even though nothing was granted, so it can't apply to a later
         // reward.
         EXPECT_EQ(c.adIntent, kIntentNone);
         EXPECT_TRUE(eng::Exists<SkinSelect>());
         int selected = 0;
         // Each selected pig adds 1, so the sum shows both a lost selection and a double one.
         s.world().ForEach<Player>([&selected](Player& pig) { selected += pig.selected; });
         EXPECT_EQ(selected, 1) << "the centred pig stays the one";
       }},
      {"ads disabled", Place::Start, M{{"zuvo.ads.disabled", {}}}, kRoomStart, false, std::nullopt, {}, "",
       [](sim::GameSim&, const Config& c, const Before&) { EXPECT_TRUE(c.adsBlocked); }},
      {"a mobile browser", Place::Start, M{{"zuvo.ios.test", {}}}, kRoomStart, false, std::nullopt, {}, "",
       [](sim::GameSim&, const Config& c, const Before&) {
         EXPECT_TRUE(c.mobile);
         EXPECT_TRUE(c.mweb);
       }},
      {"an unknown message", Place::Fight, M{{"zuvo.what", R"({"a":1})"}}, kRoomGame, false, std::nullopt, {},
       "Game Received Callback: zuvo.what {\"a\":1} {a: 1}", nullptr},
  };
  return cases;
}

TEST(PortalMessages, EachMessageInEachPlace) {
  for (const MessageCase& c : Cases()) {
    sim::GameSim sim;
    Arrive(sim, c.place);
    // Without this the loop would go on from a half-built place, where the reads below could meet
    // missing objects.
    if (::testing::Test::HasFatalFailure()) return;
    Before before;
    before.totalKills = global.totalKills;
    // A total that was never written has no value and counts as 0, here and in the check that
    // compares with it.
    before.mergedKills = TotalStatValue("stat_total_kills").value_or(0);
    before.pig = sim.First<Player>();
    before.w = ConfigInstance()->w;
    before.h = ConfigInstance()->h;
    before.gameOver = sim.First<GameOverMenu>();
    // Marks where the lists stand now, so that events and sounds from the set-up don't count as
    // results of the messages.
    const std::size_t sentBefore = Portal().sentEvents().size();
    const std::size_t soundsBefore = sim.sounds().size();
    for (const Message& m : c.messages) {
      // Each message gets a frame of its own, so a start takes effect before its end arrives.
      Portal().Inject(m.name, m.json);
      sim.Step();
    }
    // One more frame, so that a scene change asked for by the last message has happened before the
    // scene is compared.
    sim.Step();
    const Config& config = *ConfigInstance();
    EXPECT_EQ(sim.Scene(), c.scene) << c.name;
    EXPECT_EQ(config.adPlaying, c.adPlaying) << c.name;
    // The last gain set wins. A break that starts and ends sets 0 and then 1, so 1 is expected;
    // with no such event the value stays empty.
    std::optional<float> gain;
    for (std::size_t i = soundsBefore; i < sim.sounds().size(); ++i)
      if (sim.sounds()[i].type == eng::SoundEvent::Type::MasterGain) gain = sim.sounds()[i].gain;
    EXPECT_EQ(gain, c.gain) << c.name;
    std::vector<std::string> sent;
    // Only the names are compared, but in order and in full, so an extra event fails the row as
    // well.
    for (std::size_t i = sentBefore; i < Portal().sentEvents().size(); ++i) sent.push_back(Portal().sentEvents()[i].name);
    EXPECT_EQ(sent, c.sent) << c.name;
    if (!c.logged.empty()) {
      EXPECT_TRUE(sim.Logged(c.logged)) << c.name << ": " << c.logged;
    }
    if (c.check) {
      // The row's check doesn't know its own name, so the trace adds it to any failure inside.
      SCOPED_TRACE(c.name);
      c.check(sim, config, before);
    }
  }
}

// On Windows, or once the game is mobile, the mobile-browser test changes nothing.
TEST(PortalMessages, TheMobileBrowserTestLeavesWindowsAlone) {
  sim::GameSim sim;
  // The system is set before the boot, so that start-up already runs as Windows.
  sim.backend().headlessSystem().SetOs(eng::OsType::Windows);
  booted::Boot(sim, kRoomStart, {}, sim::WebEdition(kReleaseZuvo));
  JsCallback("zuvo.ios.test");
  EXPECT_FALSE(ConfigInstance()->mweb);
  EXPECT_FALSE(ConfigInstance()->mobile);
}

// While the page reports that it is not ready, "zuvoAppReady" makes it so.
TEST(PortalMessages, TheAppReadyMessageMarksThePortalReady) {
  sim::GameSim sim;
  booted::Boot(sim, kRoomStart, {}, sim::WebEdition(kReleaseZuvo));
  Config& config = *ConfigInstance();
  // Forces the state of a page that isn't ready, in which the popup is refused.
  config.zuvoInit = false;
  EXPECT_FALSE(ShowZuvoPopup());
  JsCallback("zuvoAppReady");
  EXPECT_TRUE(config.zuvoInit);
  // The count of deaths is stored when the popup is shown, so zuvoShown must become 7. An unusual
  // number can't be mistaken for a default.
  global.totalDeaths = 7;
  const std::size_t before = Portal().sentEvents().size();
  EXPECT_TRUE(ShowZuvoPopup());
  EXPECT_EQ(config.zuvoShown, 7);
  // Exactly one event more than before, and an ASSERT because back() on an empty list would be
  // undefined.
  ASSERT_EQ(Portal().sentEvents().size(), before + 1);
  EXPECT_EQ(Portal().sentEvents().back().name, "gameStart");
}

}  // namespace
