/*
 * Plays a booted game frame by frame and checks what its controller does between and around
 * fights: watching the window, pausing, banking kills, answering global keys, drawing tips and
 * badges, and closing down. Input, window changes and scene changes take effect in the next Step,
 * and the draws a test looks at are those of the last frame. Many tests depend on exact frame
 * counts, so an added Step can move a check to another frame. Tests that call EnterFight leave the
 * boot to it, while the others call Boot themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/effects/effects.h"
#include "core/input/input_pad.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/screen/camera.h"
#include "core/startup/game_control.h"
#include "core/text/translation.h"
#include "frontend/menu_screens.h"
#include "frontend/messages.h"
#include "frontend/overlay.h"
#include "progress/stats_manager.h"
#include "support/booted_game.h"
#include "support/game_sim.h"

namespace {

// A key pressed for one frame and let go.
void Tap(sim::GameSim& game, int key) {
  // One tap takes two frames, which matters wherever a test counts them. The second frame shows
  // the game the key up, so the next tap is a new press.
  game.Press(key);
  game.Step();
  game.Release(key);
  game.Step();
}

void EnterFight(sim::GameSim& game, const BuildSettings& build = {}) {
  ASSERT_NE(booted::EnterFight(game, build), nullptr);
}
// The sprite draws of one picture in the last frame.
std::vector<eng::SpriteDraw> DrawsOf(sim::GameSim& game, const char* sprite) {
  // Copies the draws out, so the result stays usable after further frames. The picture must be
  // registered under its name beforehand, as the callers do with AddBoxSprite or LoadSprites.
  std::vector<eng::SpriteDraw> found;
  for (const auto& call : game.draws())
    if (call.type == eng::DrawCall::Type::Sprite && call.sprite.sprite == game.world().sprites().Find(sprite))
      found.push_back(call.sprite);
  return found;
}

// The first check falls on frame 10 and the next on frame 25. The resize after frame 10 is
// therefore still unseen at frame 24 and taken one frame later.
TEST(WindowWatch, TakesTheSizeAtTheFirstCheckThenEvery15Frames) {
  sim::GameSim game;
  game.Boot();
  game.Step(9);
  EXPECT_EQ(ConfigInstance()->lastWidth, 0);
  game.Step(1);
  EXPECT_EQ(ConfigInstance()->lastWidth, 1280);
  game.backend().headlessWindow().SetSize(1600, 900);
  game.Step(14);
  EXPECT_DOUBLE_EQ(ConfigInstance()->w, 1280);
  game.Step(1);
  EXPECT_DOUBLE_EQ(ConfigInstance()->w, 1600);
  EXPECT_DOUBLE_EQ(ConfigInstance()->h, 900);
}

// The 30 frames take in the checks at 25 and 40. Both must ignore the size of 0 by 0, which would
// otherwise reach the view and anything divided by its height.
TEST(WindowWatch, AMinimisedWindowKeepsTheLastSize) {
  sim::GameSim game;
  game.Boot();
  game.Step(10);
  game.backend().headlessWindow().SetSize(0, 0);
  game.Step(30);
  EXPECT_DOUBLE_EQ(ConfigInstance()->w, 1280);
  EXPECT_DOUBLE_EQ(ConfigInstance()->h, 720);
  EXPECT_FALSE(eng::Exists<Overlay>());
  EXPECT_GT(eng::SceneView().h, 0);
}

TEST(WindowWatch, APortraitWindowGetsTheCoverAtTheSecondCheck) {
  sim::GameSim game;
  game.AddBoxSprite("sprite_rotation_icon", -128, -128, 128, 128);
  game.Boot();
  ASSERT_GT(game.StepUntilScene(kRoomStart, 400), 0);
  // Checks run at frames 10, 25, 40 ...; the scene moved on at 120, so the next is at 130.
  game.Step(130 - game.world().FrameCount() - 1);
  game.backend().headlessWindow().SetSize(720, 1280);
  game.Step(1);
  EXPECT_DOUBLE_EQ(ConfigInstance()->w, 720) << "the first check only takes the size";
  EXPECT_FALSE(eng::Exists<Overlay>());
  game.Step(14);
  EXPECT_FALSE(eng::Exists<Overlay>());
  game.Step(1);
  EXPECT_TRUE(eng::Exists<Overlay>());
  const std::vector<eng::SpriteDraw> pictures = DrawsOf(game, "sprite_rotation_icon");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_FLOAT_EQ(pictures[0].x, static_cast<float>(eng::SceneView().w / 2));
  EXPECT_FLOAT_EQ(pictures[0].y, static_cast<float>(eng::SceneView().h / 2));
  // Two more checks, at 160 and 175, see the same portrait window and must not stack a second
  // cover.
  game.Step(30);
  EXPECT_EQ(game.Count<Overlay>(), 1);
  game.backend().headlessWindow().SetSize(1280, 720);
  // The next check after the resize is at 190, well inside these 20 frames.
  game.Step(20);
  EXPECT_FALSE(eng::Exists<Overlay>()) << "the cover goes once the window is wide again";
}

TEST(WindowWatch, NoCoverDuringTheSplash) {
  sim::GameSim game;
  game.backend().headlessWindow().SetSize(720, 1280);
  game.Boot();
  game.backend().headlessWindow().SetSize(720, 1280);  // the edition's window size was just set
  // Takes in seven checks, from frame 10 to frame 100, so the two that a cover needs are long
  // past; the splash itself lasts until 120.
  game.Step(100);
  EXPECT_FALSE(eng::Exists<Overlay>());
}

struct BankCase {
  const char* name;
  bool pause, dead;
  // Kills expected to be added to the total of 40 when the scene ends.
  double banked;
};

class SceneEndBanking : public ::testing::TestWithParam<BankCase> {};

// Leaving a fight adds its kills to the total if the pig is alive, whether or not the game is
// paused: 40 + 7 = 47. With a dead pig the total stays at 40.
TEST_P(SceneEndBanking, KillsAddedOnlyWhileThePigLivesAndRuns) {
  const BankCase& c = GetParam();
  sim::GameSim game;
  EnterFight(game);
  global.totalKills = 40;
  global.kills = global.killsSession = 7;  // both rise with every kill
  if (c.dead) PlayerDies(*game.First<Player>());
  if (c.pause) game.Press(eng::key::Escape);
  game.Step();
  // Makes sure that Escape really paused the game, so the paused row does not silently test a
  // running fight.
  ASSERT_EQ(global.pause, c.pause);
  eng::GotoScene(kRoomStart);
  game.Step();
  EXPECT_EQ(global.totalKills, 40 + c.banked);
  EXPECT_FALSE(global.pause) << "every scene starts unpaused";
}

INSTANTIATE_TEST_SUITE_P(States, SceneEndBanking,
                         ::testing::Values(BankCase{"aliveRunning", false, false, 7},
                                           BankCase{"paused", true, false, 7}, BankCase{"dead", false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FightStart, EachFightHasOneShadowsAndOneDecals) {
  sim::GameSim game;
  EnterFight(game);
  EXPECT_EQ(game.Count<Shadows>(), 1);
  EXPECT_EQ(game.Count<Decals>(), 1);
  // Enters the same scene again; objects that outlived the old fight would show up as a count of
  // two.
  eng::GotoScene(kRoomGame);
  game.Step();
  EXPECT_EQ(game.Count<Shadows>(), 1);
  EXPECT_EQ(game.Count<Decals>(), 1);
}

TEST(SceneEnd, LeavingTheBallGameResetsTheGame) {
  sim::GameSim game;
  game.Boot();
  ASSERT_GT(game.StepUntilScene(kRoomStart, 400), 0);
  // Must be set before the scene is entered, because entering is what turns the chosen mode into
  // the running game.
  ConfigInstance()->mode = "wolfball";
  eng::GotoScene(kRoomVolleyBall);
  game.Step();
  EXPECT_EQ(ConfigInstance()->game, "wolfball");
  EXPECT_EQ(game.First<GameControl>()->state, "running");
  eng::GotoScene(kRoomStart);
  game.Step();
  EXPECT_EQ(ConfigInstance()->game, "classic");
  EXPECT_EQ(game.First<GameControl>()->state, "none");
}

TEST(GlobalKeys, PPausesAndResumesAFightWithALivingPig) {
  sim::GameSim game;
  EnterFight(game);
  Tap(game, eng::key::Letter('P'));
  EXPECT_TRUE(global.pause);
  EXPECT_EQ(game.Count<Player>(), 0) << "a paused pig is out of every query";
  Tap(game, eng::key::Letter('P'));
  EXPECT_FALSE(global.pause);
  EXPECT_EQ(game.Count<Player>(), 1);
}

TEST(GlobalKeys, PDoesNothingWithADeadPigOrOutsideAFight) {
  sim::GameSim game;
  EnterFight(game);
  PlayerDies(*game.First<Player>());
  game.Press(eng::key::Letter('P'));
  game.Step();
  EXPECT_FALSE(global.pause);
  eng::GotoScene(kRoomStart);
  game.Step();
  game.Press(eng::key::Letter('P'));
  game.Step();
  EXPECT_FALSE(global.pause);
}

TEST(GlobalKeys, F7TogglesFamilySafeAndSaysSo) {
  sim::GameSim game;
  game.Boot();
  game.Step(2);
  const bool first = ConfigInstance()->familySafe;
  Tap(game, eng::key::F(7));
  EXPECT_NE(ConfigInstance()->familySafe, first);
  ASSERT_NE(game.First<PopMessage>(), nullptr);
  // The text follows the state before the tap: if the mode was on, the tap switched it off and the
  // message says so.
  std::string expected = _s(first ? "info_family_safe_off" : "info_family_safe_on");
  // The message holds its text in capitals. The cast to unsigned char is needed because toupper is
  // undefined for negative values, which the bytes of non-English letters can be.
  for (char& ch : expected) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(game.First<PopMessage>()->text, expected);
  Tap(game, eng::key::F(7));
  EXPECT_EQ(ConfigInstance()->familySafe, first);
}

TEST(GlobalKeys, MAndNToggleMusicAndSounds) {
  sim::GameSim game;
  game.Boot();
  Tap(game, eng::key::Letter('M'));
  Tap(game, eng::key::Letter('N'));
  EXPECT_EQ(ConfigInstance()->musicLevel, 0);
  EXPECT_EQ(ConfigInstance()->soundLevel, 0);
  Tap(game, eng::key::Letter('M'));
  Tap(game, eng::key::Letter('N'));
  // The second tap brings back the earlier levels, here the first-start defaults of 0.4 and 0.7,
  // and not full volume.
  EXPECT_DOUBLE_EQ(ConfigInstance()->musicLevel, 0.4);
  EXPECT_DOUBLE_EQ(ConfigInstance()->soundLevel, 0.7);
}

TEST(GlobalKeys, RRestartsTheSceneOnlyInDeveloperBuilds) {
  for (bool dev : {false, true}) {
    sim::GameSim game;
    BuildSettings build;
    build.dev = dev;
    game.Boot(build);
    game.Step(5);
    game.Press(eng::key::Letter('R'));
    game.Step();
    // The splash looks the same before and after a restart, so the log line is what tells that the
    // scene ended.
    EXPECT_EQ(game.Logged("ROOM END: RoomSplash"), dev);
  }
}

// A restart enters the first scene again, where these objects come from. Two controllers would
// both react to one key press, and M would switch the music off and on within a frame.
TEST(GlobalKeys, ARestartedSplashKeepsOneControllerConfigAndCamera) {
  sim::GameSim game;
  BuildSettings build;
  build.dev = true;
  game.Boot(build);
  game.Step(5);
  Tap(game, eng::key::Letter('R'));
  game.Step(2);
  ASSERT_TRUE(game.Logged("ROOM END: RoomSplash"));
  EXPECT_EQ(game.Count<GameControl>(), 1);
  EXPECT_EQ(game.Count<Config>(), 1);
  EXPECT_EQ(game.Count<Camera>(), 1);
  EXPECT_EQ(game.Count<StatsManager>(), 1);
  const double music = ConfigInstance()->musicLevel;
  Tap(game, eng::key::Letter('M'));  // acts once: off, not off and on again
  EXPECT_EQ(ConfigInstance()->musicLevel, 0);
  // Confirms that the music was on before the tap; otherwise the level of 0 would prove nothing.
  EXPECT_NE(music, 0);
}

TEST(DeveloperSlowMotion, ShiftSlowsTo15AndLettingGoReturnsTo60) {
  sim::GameSim game;
  BuildSettings build;
  build.dev = true;
  game.Boot(build);
  // Held for 20 frames: the first look, at 15, falls inside the hold, and the second, at 45, comes
  // 25 frames after its end.
  game.Hold(eng::key::Shift, 20);
  game.Step(15);
  EXPECT_EQ(game.world().TargetFps(), 15);
  game.Step(30);
  EXPECT_EQ(game.world().TargetFps(), 60);
}

// Start or Select on the pad: toggles the pause while the pig lives or the game is paused.
TEST(PadPause, StartPausesResumesAndDoesNothingForADeadPig) {
  sim::GameSim game;
  game.ConnectPad(0);
  EnterFight(game);
  // Guards the checks for a dead pig at the end, which would also pass if the pad were simply not
  // in use.
  ASSERT_TRUE(ConfigInstance()->canGamepad);
  auto press = [&](eng::PadButton b) {
    game.PressPad(0, b);
    game.Step();
    game.ReleasePad(0, b);
    game.Step();
  };
  press(eng::PadButton::Start);
  EXPECT_TRUE(global.pause);
  // Select resumes what Start paused, so the two buttons share one toggle.
  press(eng::PadButton::Select);
  EXPECT_FALSE(global.pause);
  PlayerDies(*game.First<Player>());
  press(eng::PadButton::Start);
  EXPECT_FALSE(global.pause);
}

TEST(PadPause, StartOutsideAFightDoesNothing) {
  sim::GameSim game;
  game.ConnectPad(0);
  game.Boot();
  ASSERT_GT(game.StepUntilScene(kRoomStart, 400), 0);
  ASSERT_TRUE(ConfigInstance()->canGamepad);
  game.PressPad(0, eng::PadButton::Start);
  game.Step();
  EXPECT_FALSE(global.pause);
}

TEST(SteamOverlay, OpensThePauseEvery11thFrameButNotOverAMenu) {
  sim::GameSim game;
  eng::FakeSteam& steam = game.UseFakeSteam();
  steam.SetReady(true, true);
  EnterFight(game, sim::Edition("steam"));
  steam.SetOverlayActive(true);
  // Counts the frames up to and including the one that pauses, or gives -1 after 40 without a
  // pause.
  auto framesToPause = [&game] {
    for (int frames = 1; frames <= 40; ++frames) {
      game.Step();
      if (global.pause) return frames;
    }
    return -1;
  };
  const int first = framesToPause();
  // Where the check stands in its cycle is unknown at this point, so any frame from 1 to 11 is
  // right for the first pause.
  EXPECT_GE(first, 1);
  EXPECT_LE(first, 11);
  game.Press(eng::key::Escape);  // resumed on the frame after the check
  // The first of these frames resumes the fight and the eleventh pauses it again. Had Escape not
  // resumed it, the count would be 1.
  EXPECT_EQ(framesToPause(), 11);
  steam.SetOverlayActive(false);
  // Escape is still down from the resume, so it has to go up before the tap can count as a new
  // press. The overlay was closed first so that no later check undoes the resume.
  game.Release(eng::key::Escape);
  Tap(game, eng::key::Escape);
  EXPECT_FALSE(global.pause);
  steam.SetOverlayActive(true);
  eng::Create<MainMenu>(0, 0);
  // Long enough for at least two checks, each of which finds the overlay open and must leave the
  // fight running because of the menu.
  game.Step(30);
  EXPECT_FALSE(global.pause);
}

TEST(GameOverTip, DrawnWithAShadowOnlyOverADeadPig) {
  sim::GameSim game;
  EnterFight(game);
  game.First<GameControl>()->tip = "ONE MORE#TIME";
  auto tipDraws = [&] {
    int n = 0;
    for (const auto& call : game.draws())
      if (call.type == eng::DrawCall::Type::Text && call.utf8 == "ONE MORE\nTIME") ++n;
    return n;
  };
  game.Step();
  EXPECT_EQ(tipDraws(), 0);
  PlayerDies(*game.First<Player>());
  game.First<GameControl>()->tip = "ONE MORE#TIME";  // the game over chose its own
  game.Step();
  // One draw for the text and one for its shadow.
  EXPECT_EQ(tipDraws(), 2);
}

TEST(FamilySafeBadge, TheBearShowsWholeInTheMenusWhileFamilySafeIsOn) {
  sim::GameSim game;
  // The real pictures are needed because the edges below are worked out from their size and
  // origin.
  booted::LoadSprites(game);
  game.Boot();
  ASSERT_GT(game.StepUntilScene(kRoomStart, 400), 0);
  if (!FamilySafe()) Tap(game, eng::key::F(7));
  ASSERT_TRUE(FamilySafe());
  game.Step();
  const std::vector<eng::SpriteDraw> bears = DrawsOf(game, "sprite_bear");
  ASSERT_EQ(bears.size(), 1u);
  const eng::SpriteInfo& picture = *game.world().sprites().Get(bears[0].sprite);
  const float height = eng::SceneView().h;
  // The origin is the point placed at y, so the part below it is height minus yorigin, scaled. A
  // picture 100 high with its origin at 50 and a scale of 0.8 would end 40 below y.
  const float bottom = bears[0].y + (picture.height - picture.yorigin) * bears[0].yscale;
  const float left = bears[0].x - picture.xorigin * bears[0].xscale;
  EXPECT_LE(bottom, height);
  EXPECT_GE(left, 0);
  // Together with the upper limit above, this holds the lower edge within the last 24 units of the
  // view.
  EXPECT_GE(bottom, height - 24) << "still in the corner";
  EXPECT_FLOAT_EQ(bears[0].x, 64);
  EXPECT_FLOAT_EQ(bears[0].xscale, 0.8f);
  EXPECT_FLOAT_EQ(bears[0].alpha, 0.8f);
  Tap(game, eng::key::F(7));
  EXPECT_TRUE(DrawsOf(game, "sprite_bear").empty());
}

TEST(DebugLine, ShowsTheModeInDebugBuilds) {
  for (bool debug : {false, true}) {
    sim::GameSim game;
    BuildSettings build;
    build.debug = debug;
    EnterFight(game, build);
    game.Step();
    bool shown = false;
    for (const auto& call : game.draws())
      if (call.type == eng::DrawCall::Type::Text && call.utf8.find(" FPS | classic") != std::string::npos) shown = true;
    EXPECT_EQ(shown, debug);
  }
}

}  // namespace

namespace {

// Sent to the background, a running fight pauses; developer and browser builds play on.
TEST(BackgroundPause, PausesAFightExceptInDeveloperAndBrowserBuilds) {
  struct Case {
    const char* name;
    bool dev, web, pauses;
  };
  for (const Case& c : {Case{"player's build", false, false, true}, Case{"developer", true, false, false},
                        Case{"browser", false, true, false}}) {
    sim::GameSim game;
    BuildSettings build = c.web ? sim::WebEdition("plom") : BuildSettings{};
    build.dev = c.dev;
    EnterFight(game, build);
    ASSERT_FALSE(global.pause) << c.name;
    game.backend().script().SendToBackground();
    // The report is only scripted above; this frame delivers it to the game.
    game.Step();
    EXPECT_EQ(global.pause, c.pauses) << c.name;
    game.backend().script().SendToBackground();
    game.Step();
    EXPECT_EQ(global.pause, c.pauses) << c.name << ": a second report does not resume";
  }
}

TEST(RoomExit, CleansUpAndEndsTheGame120FramesIn) {
  sim::GameSim game;
  EnterFight(game);
  // Shows that the list was filled, so finding it empty after the exit scene proves that it was
  // cleared.
  ASSERT_FALSE(global.levels.empty());
  eng::GotoScene(kRoomExit);
  game.Step();
  ASSERT_EQ(game.Scene(), kRoomExit);
  EXPECT_TRUE(global.levels.empty());
  EXPECT_TRUE(global.skins.empty());
  EXPECT_TRUE(global.achievements.empty());
  EXPECT_EQ(game.Count<StatsManager>(), 0);
  // Counted from the end of the frame that entered the exit scene. The loop below gives up after
  // 200 frames, so a game that never ends fails the test instead of hanging it.
  const long long entered = game.world().FrameCount();
  while (!game.world().Ended() && game.world().FrameCount() < entered + 200) game.Step();
  EXPECT_TRUE(game.world().Ended());
  EXPECT_EQ(game.world().FrameCount() - entered, 120);
}

}  // namespace
