/*
 * Checks the way from scripted keys, mouse, fingers and pads to the state and events the world
 * reports. Scripted input shows after the next Step, so checks follow one; pressed and released
 * last a single frame, held lasts until the release. Positions are mapped twice: window pixels to
 * the screen layer, leaving out the letterbox bars, then to the scene by adding the view's corner.
 * Button receives the same input as events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sim.h"

namespace {

TEST(Input, HoldKeepsAKeyDownForItsFramesAndPressedShowsOnce) {
  sim::Sim s;
  s.Hold(eng::key::Space, 3);
  std::vector<bool> held, pressed, released;
  for (int i = 0; i < 5; ++i) {
    s.Step();
    held.push_back(s.world().input().KeyHeld(eng::key::Space));
    // Any stands for whichever key went down, here Space.
    pressed.push_back(s.world().input().KeyPressed(eng::key::Any));
    released.push_back(s.world().input().KeyReleased(eng::key::Space));
  }
  // Three held frames; the release falls in the fourth, the first frame in which the key is no
  // longer held.
  EXPECT_EQ(held, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(pressed, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(released, (std::vector<bool>{false, false, false, true, false}));
  // The last key is remembered after its release.
  EXPECT_EQ(s.world().input().LastKey(), eng::key::Space);
}

TEST(Input, MouseAndTouchMapThroughTheViewOntoSceneAndScreenLayer) {
  sim::Sim s;
  s.backend().headlessWindow().SetSize(640, 360);
  // The view is twice the window's size, so window x 320 is 640 on the screen layer and, with the
  // view's left edge at 100, 740 in the scene. The finger at 64 becomes 128 and then 228.
  s.world().view() = {100, 50, 1280, 720};
  s.MoveMouse(320, 180);
  s.Touch(1, 64, 36);
  s.Step();
  const auto& in = s.world().input();
  EXPECT_DOUBLE_EQ(in.MouseX(), 740);
  EXPECT_DOUBLE_EQ(in.MouseY(), 410);
  EXPECT_DOUBLE_EQ(in.ScreenMouseX(), 640);
  EXPECT_DOUBLE_EQ(in.ScreenMouseY(), 360);
  EXPECT_TRUE(in.TouchDevice(1).pressed);
  EXPECT_DOUBLE_EQ(in.TouchDevice(1).x, 228);
  EXPECT_DOUBLE_EQ(in.TouchDevice(1).y, 122);
  EXPECT_FALSE(in.TouchDevice(0).held);
  // A finger index that was never touched reads as not held.
  EXPECT_FALSE(in.TouchDevice(7).held);
}

TEST(Input, TheFirstFingerActsAsThePointerAsOnSdl) {
  sim::Sim s;
  s.Touch(0, 300, 200);
  s.Step();
  const auto& in = s.world().input();
  EXPECT_TRUE(in.MousePressed(eng::MouseButton::Left));
  EXPECT_NEAR(in.ScreenMouseX(), 300, 1e-3);
  EXPECT_NEAR(in.ScreenMouseY(), 200, 1e-3);
  s.Step();
  EXPECT_TRUE(in.MouseHeld(eng::MouseButton::Left));
  s.ReleaseTouch(0);
  s.Step();
  EXPECT_TRUE(in.MouseReleased(eng::MouseButton::Left));
  // Finger 0 is up by now, so finger 1 is the only one down and still does not become the pointer.
  s.Touch(1, 50, 60);
  s.Step();
  EXPECT_FALSE(in.MouseHeld(eng::MouseButton::Left)) << "a second finger is no pointer";
  EXPECT_TRUE(in.TouchDevice(1).held);
}

TEST(Input, AWindowOfAnotherShapeMapsThroughTheLetterboxTheRendererDraws) {
  struct Case {
    int windowW, windowH;
    float mouseX, mouseY;  // window pixels
    double screenX, screenY;
  };
  // The view keeps its shape and is centred in the window. At 1280x800 the scale is 1 and the 80
  // spare rows make bars of 40, so y 40 is the view's top. At 640x720 the scale is 0.5 and the
  // bars are 180 high, so y 360 maps to (360 - 180) / 0.5 = 360.
  const Case cases[] = {
      {1280, 800, 640, 400, 640, 360},   // bars above and below
      {1280, 800, 0, 40, 0, 0},          // the view's top-left corner
      {1600, 720, 160, 0, 0, 0},         // bars left and right
      {1600, 720, 1440, 720, 1280, 720}, // the view's bottom-right corner
      {640, 720, 320, 360, 640, 360},    // scaled down, bars above and below
  };
  for (const Case& c : cases) {
    sim::Sim s;
    s.backend().headlessWindow().SetSize(c.windowW, c.windowH);
    s.world().view() = {100, 50, 1280, 720};
    s.MoveMouse(c.mouseX, c.mouseY);
    // Finger 0 also acts as the pointer, so it is put at the mouse's place to keep the two from
    // disagreeing.
    s.Touch(0, c.mouseX, c.mouseY);
    s.Step();
    const auto& in = s.world().input();
    const std::string where = std::to_string(c.windowW) + "x" + std::to_string(c.windowH);
    EXPECT_NEAR(in.ScreenMouseX(), c.screenX, 1e-3) << where;
    EXPECT_NEAR(in.ScreenMouseY(), c.screenY, 1e-3) << where;
    EXPECT_NEAR(in.MouseX(), 100 + c.screenX, 1e-3) << where;
    EXPECT_NEAR(in.TouchDevice(0).y, 50 + c.screenY, 1e-3) << where;
  }
}

TEST(Input, PadsReportOnlyWhenConnected) {
  sim::Sim s;
  // The press is kept while the pad is absent: Start reads as held after ConnectPad without a
  // second press.
  s.PressPad(2, eng::PadButton::Start);
  s.Step();
  EXPECT_FALSE(s.world().input().PadHeld(2, eng::PadButton::Start));
  s.ConnectPad(2);
  s.backend().script().SetPadAxis(2, eng::PadAxis::LeftX, -0.5f);
  s.Step();
  const auto& in = s.world().input();
  EXPECT_TRUE(in.PadConnected(2));
  EXPECT_TRUE(in.PadHeld(2, eng::PadButton::Start));
  EXPECT_DOUBLE_EQ(in.PadAxisValue(2, eng::PadAxis::LeftX), -0.5);
  EXPECT_FALSE(in.PadConnected(0));
  s.ReleasePad(2, eng::PadButton::Start);
  s.backend().input().SetPadDeadZone(2, 0.2f);
  s.backend().script().SetPadAxis(2, eng::PadAxis::LeftY, 0.1f);
  s.Step();
  EXPECT_TRUE(s.world().input().PadReleased(2, eng::PadButton::Start));
  // The pad's dead zone is cut out of its sticks, as on a real pad.
  EXPECT_DOUBLE_EQ(s.world().input().PadAxisValue(2, eng::PadAxis::LeftY), 0);
  // What lies beyond the dead zone is stretched back to the full range: (0.5 - 0.2) / (1 - 0.2) =
  // 0.375, with the sign kept.
  EXPECT_NEAR(s.world().input().PadAxisValue(2, eng::PadAxis::LeftX), -0.375, 1e-6);
}

struct Button : eng::Instance {
  std::vector<std::string> events;
  void OnMouseEnter() override { events.push_back("enter"); }
  void OnMouseLeave() override { events.push_back("leave"); }
  void OnMousePress(eng::MouseButton b) override { events.push_back(b == eng::MouseButton::Left ? "left" : "other"); }
  void OnKeyPress(int key) override { events.push_back("key " + std::to_string(key)); }
};

TEST(Input, KeyAndMouseEventsReachInstancesOverTheirMask) {
  sim::Sim s;
  auto& b = s.world().Create<Button>(100, 100);
  // Around (100, 100) the mask covers 80 to 120 by 90 to 110, so of the three mouse positions only
  // (110, 105) is over it.
  b.sprite = s.AddBoxSprite("button", -20, -10, 20, 10);
  s.MoveMouse(10, 10);
  s.Step();
  s.MoveMouse(110, 105);
  s.PressMouse(eng::MouseButton::Left);
  s.Press(eng::key::Letter('Q'));
  s.Step();
  s.ReleaseMouse(eng::MouseButton::Left);
  s.MoveMouse(200, 100);
  s.Step();
  // The key event comes before the mouse events of the same frame, and "enter" before the press.
  // 81 is the code of the letter Q.
  EXPECT_EQ(b.events, (std::vector<std::string>{"key 81", "enter", "left", "leave"}));
}

TEST(Input, TheBackgroundStateLastsFromThePauseToTheResume) {
  sim::Sim s;
  s.Step();
  EXPECT_FALSE(s.world().input().AppPaused());
  s.backend().script().SendToBackground();
  // Several frames, to show that the paused state lasts and is not a one-frame signal.
  s.Step(3);
  EXPECT_TRUE(s.world().input().AppPaused());
  s.backend().script().BringBack();
  s.Step();
  EXPECT_FALSE(s.world().input().AppPaused());
}

}  // namespace
