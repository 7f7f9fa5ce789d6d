/*
 * Checks the camera's zoom, its shake, and the pictures and props it sets up for each scene. Zoom
 * and shake are requested by a call and then change frame by frame, so those tests step the
 * simulation and compare the scene view or the camera's own fields. The scene tests switch rooms
 * or boot anew and look at the created instances, the chosen sprites or the draw calls of the last
 * frame. At zoom 1 the view is 1280 wide and starts at (0, 0).
 */
#include "core/screen/camera.h"

#include <gtest/gtest.h>

#include "combat/vehicles/branch.h"
#include "combat/vehicles/lamp_post.h"
#include "combat/vehicles/scenery_props.h"
#include "core/globals.h"
#include "core/startup/scenes.h"
#include "flow/foreground.h"
#include "flow/platform.h"
#include "frontend/pause.h"
#include "support/booted_game.h"

namespace {

Camera& CameraInFight(sim::GameSim& sim) {
  booted::EnterFight(sim);
  return *eng::First<Camera>();
}

TEST(CameraZoomTest, EasesInFourFramesAndTurnsAroundWithoutAJump) {
  sim::GameSim sim;
  Camera& camera = CameraInFight(sim);
  sim.Step();
  ASSERT_DOUBLE_EQ(camera.zoom, 1);
  CameraZoom(0.9);
  // The way from 1 to 0.9 is split into four steps of 0.025. The fifth value shows that the zoom
  // stays once it has arrived.
  for (double expected : {0.975, 0.95, 0.925, 0.9, 0.9}) {
    sim.Step();
    EXPECT_NEAR(camera.zoom, expected, 1e-9);
  }
  EXPECT_EQ(camera.zoom, 0.9) << "lands exactly";
  EXPECT_FLOAT_EQ(eng::SceneView().w, 1152);
  sim.Step();
  EXPECT_FLOAT_EQ(camera.vWidth, 1152);
  // The view is centred: (1280 - 1152) / 2 = 64 on the left and (720 - 648) / 2 = 36 at the top,
  // and 36 + 648 = 684 at the bottom.
  EXPECT_FLOAT_EQ(camera.vLeft, 64);
  EXPECT_FLOAT_EQ(camera.vTop, 36);
  EXPECT_FLOAT_EQ(camera.vBottom, 684);

  CameraZoom(1);
  sim.Step(2);
  EXPECT_NEAR(camera.zoom, 0.95, 1e-9);
  // Turning back at 0.95 keeps the step of 0.025. Splitting the remaining 0.05 into four new steps
  // would give 0.9375 after one frame.
  CameraZoom(0.9);
  sim.Step();
  EXPECT_NEAR(camera.zoom, 0.925, 1e-9);
  // With true the zoom applies at once, without waiting for a frame.
  CameraZoom(1, true);
  EXPECT_EQ(camera.zoom, 1);
}

TEST(CameraShakeTest, RaisesNeverLowersAndOnlyPushesRightAndDown) {
  sim::GameSim sim;
  Camera& camera = CameraInFight(sim);
  CameraShake(30);
  EXPECT_EQ(camera.shake, 30);
  sim.Step(5);
  EXPECT_EQ(camera.shake, 25);
  // A weaker shake than the 25 still running is ignored; it neither shortens nor restarts it.
  CameraShake(10);
  EXPECT_EQ(camera.shake, 25);
  CameraShake(30);
  int frames = 0, moved = 0;
  while (camera.shake > 0) {
    sim.Step();
    // The offset stays below half of the remaining shake: at 20 it is under 10. On the last frame
    // the bound is 1, so a whole, non-negative offset can only be 0.
    const double bound = camera.shake == 0 ? 1 : camera.shake / 2.0;
    ++frames;
    const eng::View& view = eng::SceneView();
    const double dx = view.x, dy = view.y;  // the centred place is (0, 0) at zoom 1
    EXPECT_GE(dx, 0);
    EXPECT_GE(dy, 0);
    EXPECT_LT(dx, bound);
    EXPECT_LT(dy, bound);
    EXPECT_EQ(dx, static_cast<int>(dx));
    if (dx > 0 || dy > 0) ++moved;
  }
  EXPECT_EQ(frames, 30);
  EXPECT_GT(moved, 10);
  EXPECT_EQ(eng::SceneView().x, 0);
  EXPECT_EQ(eng::SceneView().y, 0);

  ConfigInstance()->cfgShakeEnabled = false;
  CameraShake(30);
  EXPECT_EQ(camera.shake, 0);
}

TEST(CameraScenes, MenuShowsTheForestAndFightsPlaceTheLevelsProps) {
  sim::GameSim sim;
  booted::LoadSprites(sim);
  Config& config = booted::Boot(sim, kRoomConfig);
  // The reference is kept across all the scene changes below, so the test relies on one camera
  // living through them.
  Camera& camera = *eng::First<Camera>();
  config.level = "levelPirateShip";
  eng::GotoScene(kRoomGame);
  sim.Step();
  EXPECT_EQ(camera.ID, "levelPirateShip");
  ASSERT_NE(eng::First<Platform>(), nullptr);
  EXPECT_EQ(eng::First<Platform>()->y, 226);
  ASSERT_NE(eng::First<ShipPole>(), nullptr);
  EXPECT_EQ(eng::First<ShipPole>()->x, 896);
  EXPECT_EQ(camera.deadZone[0], 164);
  // The first dead zone spans x from 164 to 344, a width of 180. The menu later sets its start to
  // -1.
  EXPECT_EQ(camera.deadZone[0] + camera.deadZoneWidth[0], 344);

  eng::GotoScene(kRoomStart);
  sim.Step();
  EXPECT_EQ(camera.deadZone[0], -1);
  EXPECT_EQ(camera.ID, "levelForest");
  EXPECT_EQ(config.level, "levelForest");
  ASSERT_NE(camera.bg, eng::kNoSprite);
  EXPECT_EQ(camera.bg, sim.world().sprites().Find("bg_forest"));
  EXPECT_EQ(eng::Count<Branch>(), 0) << "props belong to fights";

  // Entering the menu has overwritten the level with the forest, so the level must be chosen again
  // before each fight.
  config.level = "levelCity";
  eng::GotoScene(kRoomGame);
  sim.Step();
  ASSERT_EQ(eng::Count<LampPost>(), 2);
  LampPost* right = nullptr;
  eng::ForEach<LampPost>([&](LampPost& post) {
    EXPECT_EQ(post.y, 386);
    // The two lamp posts stand on either side of the middle, x = 640, and the right one is
    // mirrored to face inwards.
    if (post.x > 640) right = &post;
  });
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->x, 1116);
  EXPECT_EQ(right->dir, -1);
  EXPECT_EQ(right->xscale, -1);
  EXPECT_EQ(right->hookDir, 100);

  config.level = "levelForest";
  eng::GotoScene(kRoomGame);
  sim.Step();
  ASSERT_EQ(eng::Count<Branch>(), 1);
  EXPECT_EQ(eng::First<Branch>()->x, 62);
  EXPECT_EQ(eng::First<Branch>()->y, 126);
  EXPECT_EQ(eng::Count<LampPost>(), 0);
}

TEST(CameraScenes, SplashPictureCoversAViewOfAnyShape) {
  // The shapes are 16:9, 16:10 and 5:4, so the picture has to cover views of different heights.
  for (const auto& [displayW, displayH] : {std::pair{1920, 1080}, std::pair{1280, 800}, std::pair{1280, 1024}}) {
    sim::GameSim sim;
    booted::LoadSprites(sim);
    sim.backend().headlessWindow().SetDisplaySize(displayW, displayH);
    sim.Boot();
    sim.Step(2);
    ASSERT_EQ(sim.Scene(), kRoomSplash);
    const eng::SpriteId splash = sim.world().sprites().Find("splash");
    ASSERT_NE(splash, eng::kNoSprite);
    const eng::SpriteInfo& picture = *sim.world().sprites().Get(splash);
    const eng::View& view = eng::SceneView();
    int drawn = 0;
    for (const eng::DrawCall& call : sim.draws()) {
      if (call.type != eng::DrawCall::Type::Sprite || call.sprite.sprite != splash) continue;
      ++drawn;
      const eng::SpriteDraw& d = call.sprite;
      EXPECT_FLOAT_EQ(d.xscale, d.yscale) << displayW << "x" << displayH << " keeps its shape";
      // To cover the view, the picture must start at or before its top left corner and reach at
      // least its bottom right one. The 1e-3 allows for float rounding.
      EXPECT_LE(d.x, view.x + 1e-3) << displayW << "x" << displayH;
      EXPECT_LE(d.y, view.y + 1e-3) << displayW << "x" << displayH;
      EXPECT_GE(d.x + picture.width * d.xscale, view.x + view.w - 1e-3) << displayW << "x" << displayH;
      EXPECT_GE(d.y + picture.height * d.yscale, view.y + view.h - 1e-3) << displayW << "x" << displayH;
    }
    // Without this count the test would also pass if the splash were never drawn, as the loop
    // would check nothing.
    EXPECT_EQ(drawn, 1) << displayW << "x" << displayH;
  }
}

TEST(CameraScenes, CameraAndForegroundKeepDrawingThroughAPause) {
  sim::GameSim sim;
  booted::LoadSprites(sim);
  ASSERT_NE(booted::EnterFight(sim), nullptr);
  PauseGame();
  ASSERT_TRUE(global.pause);
  sim.Step();
  // Queries see active instances only.
  EXPECT_NE(eng::First<Camera>(), nullptr);
  EXPECT_NE(eng::First<Foreground>(), nullptr);
  const eng::SpriteId front = sim.world().sprites().Find("bg_forest_front");
  ASSERT_NE(front, eng::kNoSprite);
  int drawn = 0;
  for (const eng::DrawCall& call : sim.draws())
    if (call.type == eng::DrawCall::Type::Sprite && call.sprite.sprite == front) ++drawn;
  EXPECT_EQ(drawn, 1) << "the forest's near layer stays on screen behind the pause menu";
}

TEST(CameraScenes, SplashShowsTheEditionsPicture) {
  for (const char* release : {"steam", "bralorpine"}) {
    sim::GameSim sim;
    booted::LoadSprites(sim);
    sim.Boot(sim::Edition(release));
    // No frame has run since the boot, so the backdrop must already be chosen while the game
    // starts up.
    const Camera& camera = *eng::First<Camera>();
    const eng::SpriteId expected =
        sim.world().sprites().Find(std::string(release) == "bralorpine" ? "splash_bralorpine" : "splash");
    ASSERT_NE(expected, eng::kNoSprite) << release;
    EXPECT_EQ(camera.sceneBackdrop, expected) << release;
  }
}

}  // namespace
