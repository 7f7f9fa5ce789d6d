/*
 * Boots a simulated game headlessly and steps it frame by frame to check the path from splash to
 * first menu. A test sets up the operating system, Steam and pads on the game first, then calls
 * Boot, then steps, because start-up reads that setting as it runs. Progress is read back through
 * the Config singleton, the scene, the frame counter, the drawn text and the log. Frame counts are
 * exact throughout, so a change in start-up timing shows up here. The last tests cover the random
 * seed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/startup/config.h"
#include "core/startup/game_control.h"
#include "core/startup/launch.h"
#include "core/text/translation.h"
#include "frontend/loading_axes.h"
#include "core/helpers/helpers_text.h"
#include "frontend/menu_screens.h"
#include "progress/stats_manager.h"
#include "support/game_sim.h"

namespace {

// Frame at which start-up reports itself finished.
long long LoadedFrame(sim::GameSim& game, int maxFrames) {
  // The step comes before the check, so the earliest possible result is frame 1. If the limit runs
  // out, the answer is -1, which no expected frame equals, so a start-up that hangs fails the
  // comparison instead of looping forever.
  for (int i = 0; i < maxFrames; ++i) {
    game.Step();
    if (ConfigInstance()->loaded) return game.world().FrameCount();
  }
  return -1;
}

// One start-up to try. `loadedAt` is the exact world frame at which Config must first report
// itself loaded, not an upper limit.
struct FinishCase {
  const char* name;
  BuildSettings build;
  eng::OsType os;
  bool steamReady;
  long long loadedAt;
};

// Starts from the Steam edition and changes just the two flags, so the beta and dev cases differ
// from the plain one in nothing else.
BuildSettings Steam(bool beta = false, bool dev = false) {
  BuildSettings b = sim::Edition("steam");
  b.beta = beta, b.dev = dev;
  return b;
}

class StartupFinish : public ::testing::TestWithParam<FinishCase> {};

TEST_P(StartupFinish, LoadedOnTimeThenTheMenus) {
  const FinishCase& c = GetParam();
  sim::GameSim game;
  game.backend().headlessSystem().SetOs(c.os);
  eng::FakeSteam& steam = game.UseFakeSteam();
  steam.SetReady(c.steamReady, c.steamReady);
  game.Boot(c.build);
  // This leaves the game standing at the loaded frame, and the wait for the next scene carries on
  // from there. A build loaded at 30 still enters at max(121, 30) = 121, while one loaded at 270
  // enters at 270.
  EXPECT_EQ(LoadedFrame(game, 500), c.loadedAt);
  // Both halves are needed: a Steam release without a ready Steam still finishes loading, but with
  // the flag off, and the other editions have it off too.
  EXPECT_EQ(ConfigInstance()->steam, c.steamReady && c.build.release == "steam");
  // The splash moves on once more than 120 frames have passed since it appeared, or once loaded
  // if later.
  EXPECT_EQ(game.StepUntilScene(kRoomStart, 500), std::max<long long>(121, c.loadedAt));
  // Checked after the scene change, so these objects must have outlived the splash without being
  // made a second time.
  ASSERT_NE(game.First<GameControl>(), nullptr);
  EXPECT_EQ(game.Count<Config>(), 1);
  EXPECT_EQ(game.Count<StatsManager>(), 1);
}

// The rows without a Steam release load at 30, as does Steam when ready. Without it the wait grows
// to 270 or 390, but a beta or dev build gets by with 60. The names become part of the test names,
// so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Editions, StartupFinish,
    ::testing::Values(FinishCase{"plom", sim::Edition("plom"), eng::OsType::Linux, false, 30},
                      FinishCase{"zuvo", sim::Edition("zuvo"), eng::OsType::Linux, false, 30},
                      FinishCase{"mervontis", sim::Edition("mervontis"), eng::OsType::Windows, false, 30},
                      FinishCase{"bralorpine", sim::Edition("bralorpine"), eng::OsType::Linux, false, 30},
                      FinishCase{"steamReady", Steam(), eng::OsType::Windows, true, 30},
                      FinishCase{"steamAbsent", Steam(), eng::OsType::Windows, false, 270},
                      FinishCase{"steamAbsentMac", Steam(), eng::OsType::MacOs, false, 390},
                      FinishCase{"steamBeta", Steam(true), eng::OsType::Windows, false, 60},
                      FinishCase{"steamDev", Steam(false, true), eng::OsType::Windows, false, 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, LongLivedObjectsAreMadeOnceInOrderAndSurviveScenes) {
  sim::GameSim game;
  game.Boot();
  std::vector<int> ids;
  for (const eng::Instance* i : {static_cast<eng::Instance*>(game.First<GameControl>()),
                                 static_cast<eng::Instance*>(game.First<Config>())})
    ids.push_back(i->Id());
  // Ids serve as the record of creation order here: the lower id was made first, so GameControl
  // has to come before Config.
  EXPECT_LT(ids[0], ids[1]);
  EXPECT_TRUE(game.Logged("Room: RoomSplash"));
  EXPECT_EQ(game.Count<LoadingAxes>(), 1);
  EXPECT_EQ(global.runCount, 1);
  // With these numbers groundPos is 520 and ground, 64 further down, is 584.
  EXPECT_EQ(global.groundPos, 720 - 200);
  EXPECT_EQ(global.ground, global.groundPos + 64);
  EXPECT_EQ(global.levels.size(), 3u);
  game.StepUntilScene(kRoomStart, 200);
  EXPECT_TRUE(game.Logged("ROOM END: RoomSplash"));
  // The two counts together tell lifetimes apart: GameControl is carried over into the new scene,
  // while LoadingAxes ends with the splash.
  EXPECT_EQ(game.Count<GameControl>(), 1);
  EXPECT_EQ(game.Count<LoadingAxes>(), 0);
}

TEST(Startup, WindowIsCentredOnceAtFrameOneAndTwiceInARowOnMac) {
  // On macOS both centrings must fall within the same first step, so the count goes from 0
  // straight to 2 and then stays there through the scene change.
  for (auto [os, times] : {std::pair{eng::OsType::Linux, 1}, std::pair{eng::OsType::MacOs, 2}}) {
    sim::GameSim game;
    game.backend().headlessSystem().SetOs(os);
    game.Boot();
    EXPECT_EQ(game.backend().headlessWindow().TimesCentred(), 0);
    game.Step();
    EXPECT_EQ(game.backend().headlessWindow().TimesCentred(), times);
    game.StepUntilScene(kRoomStart, 200);
    game.Step(10);
    EXPECT_EQ(game.backend().headlessWindow().TimesCentred(), times) << "a later scene start centres again";
  }
}

TEST(Startup, AKeyMovesOnOnceLoadedAndEscapeAtOnce) {
  sim::GameSim game;
  game.Boot();
  // The default build is loaded by frame 30, so at 32 a key already counts, yet frame 121, when
  // the splash would end unaided, is far off. Space is then taken on the very next step, giving
  // frame 33.
  game.Step(32);
  game.Press(eng::key::Space);
  game.Step(1);
  EXPECT_EQ(game.Scene(), kRoomStart);
  EXPECT_EQ(game.world().FrameCount(), 33);
  sim::GameSim early;
  early.Boot();
  early.Step(3);
  early.Press(eng::key::Escape);
  early.Step(2);
  EXPECT_EQ(early.Scene(), kRoomStart) << "the back action goes on, loaded or not";
}

// The splash listens to the player's pad (slot 0) only: its face buttons and upper shoulders.
TEST(Startup, ThePlayersPadButtonsMoveOnOnceLoaded) {
  using B = eng::PadButton;
  // Start is the counterexample: it must leave the splash in place, which shows that the scene
  // does not simply react to whichever button is pressed.
  for (auto [button, movesOn] : {std::pair{B::Face1, true}, std::pair{B::Face2, true}, std::pair{B::Face3, true},
                                 std::pair{B::Face4, true}, std::pair{B::ShoulderL, true},
                                 std::pair{B::ShoulderR, true}, std::pair{B::Start, false}}) {
    // A new game for each button, since a press that works ends the splash for good.
    sim::GameSim game;
    game.ConnectPad(1);  // takes slot 0
    game.ConnectPad(2);  // slot 1: a second player's pad
    game.Boot();
    game.Step(31);
    // The second pad goes first, while the splash is still up. After 31 + 2 + 1 = 34 frames the
    // 121-frame limit is still far away, so a scene change can come only from the press being
    // tested.
    game.PressPad(2, button);
    game.Step(2);
    EXPECT_EQ(game.Scene(), kRoomSplash) << "another slot's pad";
    game.PressPad(1, button);
    game.Step(1);
    EXPECT_EQ(game.Scene() == kRoomStart, movesOn) << static_cast<int>(button);
  }
}

TEST(Startup, BeforeLoadedNoInputMovesOn) {
  sim::GameSim game;
  game.Boot();
  game.Press(eng::key::Space);
  // Five frames end well before loading does at 30, so the key press has its chance to act and
  // must be ignored.
  game.Step(5);
  EXPECT_EQ(game.Scene(), kRoomSplash);
}

// `showMainMenu` and `first` are separate expectations: webZuvo and webPlom have the flag off and
// still open MainMenu, while webBralorpine has it off and opens StartGameMenu.
struct MenuCase {
  const char* name;
  BuildSettings build;
  eng::OsType os;
  bool showMainMenu;
  MenuKind first;
};

class FirstMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(FirstMenu, RoomStartOpensTheChosenMenuFiveFramesIn) {
  const MenuCase& c = GetParam();
  sim::GameSim game;
  game.backend().headlessSystem().SetOs(c.os);
  game.Boot(c.build);
  // Forty frames put the click after loading, since input before that does not move the splash on.
  game.Step(40);
  game.PressMouse(eng::MouseButton::Left);  // web builds wait for a click
  const long long entered = game.StepUntilScene(kRoomStart, 300);
  ASSERT_GT(entered, 0);
  EXPECT_EQ(game.First<GameControl>()->showMainMenu, c.showMainMenu);
  // Four frames without a menu and then one more pin the opening to exactly the fifth frame in the
  // scene, neither earlier nor later.
  game.Step(4);
  EXPECT_FALSE(eng::Exists<Menu>());
  game.Step(1);
  EXPECT_EQ(eng::Exists<MainMenu>(), c.first == MenuKind::MainMenu);
  EXPECT_EQ(eng::Exists<StartGameMenu>(), c.first == MenuKind::StartGameMenu);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, FirstMenu,
    ::testing::Values(MenuCase{"desktopSteam", sim::Edition("steam"), eng::OsType::Windows, true, MenuKind::MainMenu},
                      MenuCase{"desktopPlom", sim::Edition("plom"), eng::OsType::Linux, true, MenuKind::MainMenu},
                      MenuCase{"android", sim::Edition("bralorpine"), eng::OsType::Android, true, MenuKind::MainMenu},
                      MenuCase{"webZuvo", sim::WebEdition("zuvo"), eng::OsType::Linux, false, MenuKind::MainMenu},
                      MenuCase{"webBralorpine", sim::WebEdition("bralorpine"), eng::OsType::Linux, false,
                               MenuKind::StartGameMenu},
                      MenuCase{"webPlom", sim::WebEdition("plom"), eng::OsType::Linux, false, MenuKind::MainMenu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, ABrowserBuildWaitsForAClick) {
  sim::GameSim game;
  game.Boot(sim::WebEdition("bralorpine"));
  // Well past the 121 frames after which a desktop build leaves by itself, so staying on the
  // splash proves that time alone is not enough here.
  game.Step(300);
  EXPECT_EQ(game.Scene(), kRoomSplash);
  game.PressMouse(eng::MouseButton::Left);
  game.Step();
  EXPECT_EQ(game.Scene(), kRoomStart);
}

TEST(Startup, SplashDrawsTheTapPromptInTheLanguageOnceLoaded) {
  sim::GameSim game;
  game.Boot();
  const std::string prompt = UpperCaseAscii(_s("info_tap_anything"));
  // A missing key comes back as the key followed by "(!)". Without this check the test could pass
  // by finding that marker on the screen in place of a real translation.
  ASSERT_EQ(prompt.find("(!)"), std::string::npos) << "the language was loaded at the splash";
  // Looks through the draw calls anew each time it is called, so it can be asked again after
  // further steps. The text must match the upper-cased prompt exactly.
  auto prompted = [&] {
    for (const auto& call : game.draws())
      if (call.type == eng::DrawCall::Type::Text && call.utf8 == prompt) return true;
    return false;
  };
  // Stops one frame short of loading, so the prompt has to appear with frame 30 itself.
  game.Step(29);
  EXPECT_FALSE(prompted()) << "no prompt before start-up has finished";
  game.Step(1);
  EXPECT_TRUE(prompted());
}

}  // namespace

namespace {

TEST(Seeding, TheControllerKeepsTheWorldsSeedWhateverTheClockSays) {
  sim::GameSim early(5), late(5);
  // The clock is moved before Boot so that a seed taken from it at any point in start-up would
  // make the two games differ.
  late.backend().virtualClock().Advance(123457);
  early.Boot();
  late.Boot();
  EXPECT_EQ(early.world().random().state(), late.world().random().state());
  // Comparing again after 30 frames covers the whole of loading: both games must have drawn
  // equally many random numbers, not merely begun with the same seed.
  early.Step(30);
  late.Step(30);
  EXPECT_EQ(early.world().random().state(), late.world().random().state());
}

TEST(Seeding, RealRunsDrawTheirSeedFromTheSystemsEntropy) {
  // Two draws agree by chance once in 2^64 runs; a seed from anything fixed agrees always.
  EXPECT_NE(EntropySeed(), EntropySeed());
}

}  // namespace
