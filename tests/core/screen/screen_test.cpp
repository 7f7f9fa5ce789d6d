/*
 * Checks how the window and the view get their sizes, and when the mouse cursor shows.
 * ScreenLayoutFor and GameCursorShown work out their answers from the values passed in, so tables
 * of cases can test them without a running game. ScaleScreen and MouseCursorUpdate apply such
 * answers to a window and display, which the other two tests read back from the headless backend.
 * In the layouts the view is 1280 wide before any zoom, and its height follows from the window's
 * shape.
 */
#include "core/screen/screen.h"

#include <gtest/gtest.h>

#include "core/screen/camera.h"
#include "core/startup/game_control.h"
#include "core/startup/scenes.h"
#include "support/booted_game.h"

namespace {

TEST(ScaleScreenTable, PortAndViewForEachDisplayAndBuild) {
  struct Case {
    const char* name;
    ScreenQuery q;
    double portW, portH, viewW, viewH, configZoom;
  };
  // Sets only the display size, so each query changes just the fields its case is about and keeps
  // the defaults for the rest.
  auto query = [](int dw, int dh) {
    ScreenQuery q;
    q.displayW = dw, q.displayH = dh;
    return q;
  };
  ScreenQuery menuZoom = query(1920, 1080);
  menuZoom.cameraZoom = 0.9;
  ScreenQuery full = query(1440, 900);
  full.fullScreen = true;
  ScreenQuery mac = query(1280, 800);
  mac.macOs = true;
  ScreenQuery web = query(1280, 800);
  web.web = true, web.wantedW = 1000, web.wantedH = 800;
  ScreenQuery mweb = query(1080, 1920);
  mweb.web = mweb.mweb = true, mweb.windowW = 800, mweb.windowH = 600;
  ScreenQuery tablet = query(2048, 1536);
  tablet.mobile = true;
  ScreenQuery phone = query(2400, 1080);
  phone.mobile = true;
  for (const Case& c : {
           // Two rows worked through: a 1280 x 1024 display has the ratio 1.25, so the window
           // becomes 1120 x 896 and the view 1280 / 1.25 = 1024 high. The 1000 x 800 browser
           // window has the same ratio and so gets the same view. Zooming the camera to 0.9
           // shrinks the view to 1152 x 648 but leaves the window alone.
           Case{"desktop", query(1920, 1080), 1280, 720, 1280, 720, 1},
           Case{"desktop at menu zoom", menuZoom, 1280, 720, 1152, 648, 1},
           Case{"window as wide as the display", query(1280, 1024), 1120, 896, 1280, 1024, 1},
           Case{"display of unknown size", query(0, 0), 1120, 630, 1280, 720, 1},
           Case{"full screen takes the display's shape", full, 1280, 720, 1280, 800, 1},
           Case{"macOS keeps the wanted window", mac, 1280, 720, 1280, 720, 1},
           Case{"browser keeps the wanted window", web, 1000, 800, 1280, 1024, 1},
           Case{"mobile web takes the page", mweb, 800, 600, 1280, 960, 1},
           Case{"narrow native mobile zooms in", tablet, 1888, 1416, 1280 * 0.94, 960 * 0.94, 0.94},
           Case{"wide native mobile", phone, 2240, 1008, 1280, 576, 1},
       }) {
    const ScreenLayout l = ScreenLayoutFor(c.q);
    EXPECT_NEAR(l.portW, c.portW, 1e-6) << c.name;
    EXPECT_NEAR(l.portH, c.portH, 1e-6) << c.name;
    EXPECT_NEAR(l.viewW, c.viewW, 1e-6) << c.name;
    EXPECT_NEAR(l.viewH, c.viewH, 1e-6) << c.name;
    EXPECT_NEAR(l.configZoom, c.configZoom, 1e-9) << c.name;
    // Only the narrow mobile case has a configZoom other than 1, and the flag must be set for
    // exactly that one.
    EXPECT_EQ(l.narrowMobile, c.configZoom != 1) << c.name;
  }
}

TEST(ScaleScreenApplied, WindowViewAndFullScreenSwitch) {
  sim::GameSim sim;
  // The size is set before the game boots, since the first layout is worked out on the way into
  // the fight.
  sim.backend().headlessWindow().SetDisplaySize(1280, 1024);
  ASSERT_NE(booted::EnterFight(sim), nullptr);
  Config& config = *ConfigInstance();
  eng::Window& window = sim.backend().window();
  EXPECT_EQ(window.Width(), 1120);
  EXPECT_EQ(window.Height(), 896);
  EXPECT_FLOAT_EQ(eng::SceneView().h, 1024);
  EXPECT_TRUE(sim.Logged("WINDOW RESOLUTION: 1280 x 1024 | SCREEN RATIO: 1.25"));
  EXPECT_FALSE(config.resetDisplay) << "reset once outside the splash";

  sim.backend().headlessWindow().SetDisplaySize(1440, 900);
  config.fullScreen = true;
  // ScaleScreen clears this request when it has run, so it is set again before the next change
  // that needs a display reset.
  config.resetDisplay = true;
  ScaleScreen();
  EXPECT_TRUE(window.Fullscreen());
  // The display's ratio is 1440 / 900 = 1.6, and 1280 / 1.6 gives 800.
  EXPECT_FLOAT_EQ(eng::SceneView().h, 800);
  EXPECT_TRUE(sim.backend().headlessWindow().Vsync()) << "full screen wants vertical sync";
  EXPECT_FALSE(config.resetDisplay);
  config.vsync = "off";
  config.resetDisplay = true;
  ScaleScreen();
  EXPECT_FALSE(sim.backend().headlessWindow().Vsync()) << "the setting overrides full screen";
  config.fullScreen = false;
  // The wanted window is narrower than the 1440 display, so it keeps its own 16:9 shape and the
  // view is 720 high again.
  config.w = 1280, config.h = 720;
  ScaleScreen();
  EXPECT_NEAR(eng::SceneView().h, 720, 1e-3);
  // ScaleScreen has set the centring timer to 1, and no frame has run since to count it down.
  EXPECT_EQ(eng::First<GameControl>()->timer[GameControl::kTimerCentre], 1);
}

TEST(CursorRule, ShownByEditionAndDeveloperFlags) {
  struct Case {
    const char* name;
    bool mobile, console, dev, record, show, shown;
  };
  // The rows follow one rule: a developer who is not recording sees the cursor whatever else is
  // set. Otherwise it must be asked for, and neither mobile nor console may be set, so recording
  // on mobile hides it even when asked.
  for (const Case& c : {
           Case{"desktop asked", false, false, false, false, true, true},
           Case{"desktop hidden", false, false, false, false, false, false},
           Case{"native mobile", true, false, false, false, true, false},
           Case{"console", false, true, false, false, true, false},
           Case{"developer console", false, true, true, false, false, true},
           Case{"developer mobile", true, false, true, false, false, true},
           Case{"developer recording hidden", false, false, true, true, false, false},
           Case{"developer recording on mobile", true, false, true, true, true, false},
       }) {
    Config config;
    config.mobile = c.mobile, config.console = c.console, config.dev = c.dev, config.record = c.record;
    EXPECT_EQ(GameCursorShown(config, c.show), c.shown) << c.name;
  }
}

TEST(CursorRule, SystemCursorStaysHiddenAndThePictureFollows) {
  sim::GameSim sim;
  booted::LoadSprites(sim);
  booted::Boot(sim, kRoomStart);
  const eng::SpriteId cursor = sim.world().sprites().Find("cursor");
  ASSERT_NE(cursor, eng::kNoSprite);
  // The cursor is drawn as a sprite, so showing it sets the display's cursor picture while the
  // system's own pointer remains hidden.
  MouseCursorUpdate(true);
  EXPECT_FALSE(sim.backend().headlessWindow().CursorVisible());
  EXPECT_EQ(sim.backend().display().Cursor(), cursor);
  MouseCursorUpdate(false);
  EXPECT_EQ(sim.backend().display().Cursor(), eng::kNoSprite);
}

}  // namespace
