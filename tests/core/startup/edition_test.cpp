/*
 * Boots a simulated game for one build at a time and checks what the startup makes of it: the
 * edition predicates, the config switches, the window size and the connect timeout. The system
 * type, web device class, Steam state and starting window size are set before Boot, because the
 * boot derives its values from them. Two tables drive the parameterised tests, and the plain tests
 * cover combinations that the tables do not hold.
 */
#include <gtest/gtest.h>

#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "support/game_sim.h"

namespace {

struct EditionCase {
  const char* name;
  BuildSettings build;
  eng::OsType os;
  // Filled by position in the table, so adding or moving a field here shifts the meaning of each
  // row.
  bool releaseMobile, mobile, mobileNative, browser, nonSteam, steamRelease, console, revive, tips;
  std::string platform;
};

class EditionPredicates : public ::testing::TestWithParam<EditionCase> {};

TEST_P(EditionPredicates, AnswerForTheEditionAndPlatform) {
  const EditionCase& c = GetParam();
  sim::GameSim game;
  game.backend().headlessSystem().SetOs(c.os);
  game.Boot(c.build);
  // An edition must answer to its own name, whichever group it also belongs to.
  EXPECT_TRUE(Release(c.build.release));
  EXPECT_TRUE(ReleaseIs(c.build.release));
  // "mobile" works as a group: the plom rows expect true here as well, not just the edition of
  // that name.
  EXPECT_EQ(Release("mobile"), c.releaseMobile);
  EXPECT_EQ(Mobile(), c.mobile);
  EXPECT_EQ(IsMobile(), c.mobile);
  EXPECT_EQ(IsMobileNative(), c.mobileNative);
  EXPECT_EQ(Browser(), c.browser);
  EXPECT_EQ(NonSteam(), c.nonSteam);
  EXPECT_EQ(SteamRelease(), c.steamRelease);
  EXPECT_FALSE(IsDevMode());
  EXPECT_EQ(PlatformString(), c.platform);
  const Config& config = *ConfigInstance();
  EXPECT_EQ(config.console, c.console);
  EXPECT_EQ(config.reviveEnabled, c.revive);
  // One column covers three switches, which are expected to go on and off together.
  EXPECT_EQ(config.showTips, c.tips);
  EXPECT_EQ(config.showGreeting, c.tips);
  EXPECT_EQ(config.useExitRoom, c.tips);
}

using O = eng::OsType;
// Being mobile follows the edition and not the system: plom counts as mobile on Linux too, though
// its platform text is then "desktop". The web row also says "desktop". Of these rows, mervontis
// alone is a console and goes without tips, and revival is off for steam and for the web build.
INSTANTIATE_TEST_SUITE_P(
    Editions, EditionPredicates,
    ::testing::Values(
        //            name          build                      os          rMob   mob    native browser nonSt  stRel  cons   revive tips
        EditionCase{"plomDesktop", sim::Edition("plom"), O::Linux, true, true, true, false, true, false, false, true, true, "desktop"},
        EditionCase{"plomAndroid", sim::Edition("plom"), O::Android, true, true, true, false, true, false, false, true, true, "android"},
        EditionCase{"mobileIos", sim::Edition("mobile"), O::Ios, true, true, true, false, true, false, false, true, true, "ios"},
        EditionCase{"steam", sim::Edition("steam"), O::Windows, false, false, false, false, false, true, false, false, true, "desktop"},
        EditionCase{"zuvoWeb", sim::WebEdition("zuvo"), O::Linux, false, false, false, true, true, false, false, false, true, "desktop"},
        EditionCase{"bralorpine", sim::Edition("bralorpine"), O::MacOs, false, false, false, false, true, false, false, true, true, "desktop"},
        EditionCase{"mervontis", sim::Edition("mervontis"), O::Windows, false, false, false, false, true, false, true, true, false, "desktop"},
        EditionCase{"defaultName", sim::Edition("default"), O::Linux, false, false, false, false, true, false, false, true, true, "desktop"}),
    [](const auto& info) { return std::string(info.param.name); });

// The plom row has both queries answering yes and still expects false, so a running Steam client
// is not enough without the edition.
TEST(EditionPredicates, SteamNeedsTheEditionTheFlagAndBothQueries) {
  for (auto [release, initialised, stats, expected] :
       {std::tuple{"steam", true, true, true}, std::tuple{"steam", true, false, false},
        std::tuple{"steam", false, false, false}, std::tuple{"plom", true, true, false}}) {
    sim::GameSim game;
    eng::FakeSteam& steam = game.UseFakeSteam();
    steam.SetReady(initialised, stats);
    game.Boot(sim::Edition(release));
    game.Step(400);
    EXPECT_EQ(Steam(), expected) << release << initialised << stats;
    EXPECT_EQ(SteamReady(), expected);
    // No frame runs between this change and the question, so an answer remembered from the last
    // frame would fail.
    steam.SetReady(false, false);
    EXPECT_FALSE(Steam()) << "both queries are asked every time";
  }
}

// Of the five classes, 2 and 3 count as phones. Such a page is mobile but not native, which keeps
// the two predicates apart.
TEST(EditionPredicates, AWebPageOfAPhoneClassIsTheMobileWeb) {
  for (int deviceClass : {0, 1, 2, 3, 4}) {
    sim::GameSim game;
    Services().webDeviceClass = deviceClass;
    game.Boot(sim::WebEdition("bralorpine"));
    const bool phone = deviceClass == 2 || deviceClass == 3;
    EXPECT_EQ(ConfigInstance()->mweb, phone);
    EXPECT_EQ(Mobile(), phone);
    EXPECT_FALSE(IsMobileNative());
  }
}

struct WindowCase {
  const char* name;
  BuildSettings build;
  double w, h;
};

// Takes the settings by value and returns the changed copy, so calls can be nested inside a table
// row: the record row sets mpDev first and then record.
BuildSettings With(BuildSettings b, bool BuildSettings::*flag) {
  b.*flag = true;
  return b;
}

class FinalizeWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(FinalizeWindow, SizesTheWindowByTheEditionsRatio) {
  const WindowCase& c = GetParam();
  sim::GameSim game;
  // A size that no row expects, so a boot that left the window alone could not pass.
  game.backend().headlessWindow().SetSize(1, 1);
  game.Boot(c.build);
  const Config& config = *ConfigInstance();
  EXPECT_DOUBLE_EQ(config.w, c.w);
  EXPECT_DOUBLE_EQ(config.h, c.h);
  EXPECT_EQ(game.backend().headlessWindow().Width(), static_cast<int>(c.w));
  EXPECT_EQ(game.backend().headlessWindow().Height(), static_cast<int>(c.h));
}

// The sizes are all 16 to 9. The rows also fix which flag wins: mpDev gives 768 by 432 even on the
// web, and record brings back 1280 by 720 although mpDev is set.
INSTANTIATE_TEST_SUITE_P(
    Builds, FinalizeWindow,
    ::testing::Values(WindowCase{"desktop", sim::Edition("plom"), 1280, 720},
                      WindowCase{"web", sim::WebEdition("bralorpine"), 1024, 576},
                      WindowCase{"mpDev", With(sim::Edition("steam"), &BuildSettings::mpDev), 768, 432},
                      WindowCase{"webMpDev", With(sim::WebEdition("zuvo"), &BuildSettings::mpDev), 768, 432},
                      WindowCase{"record", With(With(sim::Edition("steam"), &BuildSettings::mpDev), &BuildSettings::record),
                                 1280, 720}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FinalizeWindow, TheMobileWebLeavesTheWindowAlone) {
  sim::GameSim game;
  // Class 2 is a phone, so the page's own size must survive the boot, where another web build
  // would get a width of 1024.
  Services().webDeviceClass = 2;
  game.backend().headlessWindow().SetSize(400, 800);
  game.Boot(sim::WebEdition("zuvo"));
  EXPECT_EQ(game.backend().headlessWindow().Width(), 400);
}

TEST(FinalizeWindow, OnlineBuildsGiveUpOnAConnectAfterASecond) {
  for (bool multiplayer : {false, true}) {
    sim::GameSim game;
    // Read before Boot, so the build without multiplayer is compared with the real default and no
    // number has to be repeated here.
    const auto before = game.world().services().network().ConnectTimeout();
    BuildSettings build = sim::Edition("steam");
    build.multiplayer = multiplayer;
    game.Boot(build);
    EXPECT_EQ(game.world().services().network().ConnectTimeout(),
              multiplayer ? std::chrono::milliseconds(1000) : before);
  }
}

}  // namespace
