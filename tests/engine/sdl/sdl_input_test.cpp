/*
 * Pushes hand-made events into SDL's own queue, polls, and checks the snapshot that comes out.
 * Events queued before one Poll count as one frame, however many there are. The fixture keeps one
 * input object and one snapshot through a test case, so a second Poll shows which values last,
 * such as held keys, and which must be gone a frame later. The dead-zone case is plain arithmetic,
 * and the pad case builds its own input object around a virtual controller.
 */
#include "engine/sdl/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class SdlInputTest : public testing::Test {
 protected:
  void Key(Uint32 type, SDL_Keycode sym, SDL_Scancode scan, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scan;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
  }
  // The button state field stays zero, so the event type alone tells a press from a release.
  // Passing SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made from a finger.
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    SDL_PushEvent(&e);
  }
  void Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    SDL_PushEvent(&e);
  }
  static bool Has(const std::vector<int>& keys, int code) { return std::find(keys.begin(), keys.end(), code) != keys.end(); }

  eng::SdlInput input;
  eng::InputSnapshot in;
};

TEST_F(SdlInputTest, KeysArePressedHeldAndReleasedOncePerChange) {
  Key(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W);
  Key(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W, true);  // auto-repeat
  input.Poll(in);
  // Letters are reported by their uppercase code, 87 for W, although SDLK_w is 119. Comparing the
  // whole vector also shows that the auto-repeat added no second press.
  EXPECT_EQ(in.keysPressed, std::vector<int>{87});
  EXPECT_TRUE(in.keyHeld[87]);
  EXPECT_EQ(in.lastKey, 87);
  // Nothing is queued here, so this frame must drop the press but keep the key held.
  input.Poll(in);
  EXPECT_TRUE(in.keysPressed.empty());
  EXPECT_TRUE(in.keyHeld[87]);
  // A tap inside one frame still shows its press and release.
  Key(SDL_KEYUP, SDLK_w, SDL_SCANCODE_W);
  Key(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE);
  Key(SDL_KEYUP, SDLK_SPACE, SDL_SCANCODE_SPACE);
  input.Poll(in);
  EXPECT_TRUE(Has(in.keysReleased, 87));
  EXPECT_TRUE(Has(in.keysPressed, 32));
  EXPECT_TRUE(Has(in.keysReleased, 32));
  EXPECT_FALSE(in.keyHeld[87]);
  EXPECT_FALSE(in.keyHeld[32]);
  EXPECT_EQ(in.lastKey, 32);
}

TEST_F(SdlInputTest, BothShiftsAreOneKeyHeldWhileEitherIsDown) {
  Key(SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
  Key(SDL_KEYDOWN, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT);
  input.Poll(in);
  // Two key-down events reach the queue, yet the shared code 16 goes down only once.
  EXPECT_EQ(in.keysPressed, std::vector<int>{16});
  Key(SDL_KEYUP, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
  input.Poll(in);
  EXPECT_TRUE(in.keyHeld[16]);
  EXPECT_TRUE(in.keysReleased.empty());
  Key(SDL_KEYUP, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT);
  input.Poll(in);
  EXPECT_FALSE(in.keyHeld[16]);
  EXPECT_EQ(in.keysReleased, std::vector<int>{16});
}

TEST_F(SdlInputTest, LosingFocusPausesOnceAndLetsGoOfKeys) {
  Key(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT);
  input.Poll(in);
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Window(SDL_WINDOWEVENT_MINIMIZED);
  // No key-up was queued for the left arrow (37), so its release has to come from the focus loss
  // itself.
  input.Poll(in);
  EXPECT_TRUE(in.appPaused);
  EXPECT_FALSE(in.keyHeld[37]);
  EXPECT_EQ(in.keysReleased, std::vector<int>{37});
  Window(SDL_WINDOWEVENT_RESTORED);
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Window(SDL_WINDOWEVENT_SIZE_CHANGED);
  input.Poll(in);
  EXPECT_FALSE(in.appPaused);
  EXPECT_TRUE(in.appResumed);
  EXPECT_TRUE(in.windowResized);
  input.Poll(in);
  EXPECT_FALSE(in.appResumed);
  EXPECT_FALSE(in.windowResized);
}

TEST_F(SdlInputTest, MouseActsAsTouchZero) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  input.Poll(in);
  EXPECT_TRUE(in.mouseHeld[0]);
  EXPECT_TRUE(in.touches[0].pressed);
  EXPECT_TRUE(in.touches[0].held);
  EXPECT_FLOAT_EQ(in.touches[0].x, 100);
  EXPECT_FLOAT_EQ(in.touches[0].y, 200);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 110;
  motion.motion.y = 170;
  SDL_PushEvent(&motion);
  Mouse(SDL_MOUSEBUTTONUP, 110, 170);
  // The motion and the button release fall in one frame, and the touch must end at the new
  // position, y 170 rather than 200.
  input.Poll(in);
  EXPECT_TRUE(in.touches[0].released);
  EXPECT_FALSE(in.touches[0].held);
  EXPECT_FLOAT_EQ(in.touches[0].y, 170);
  EXPECT_EQ(in.mouseReleased, std::vector<eng::MouseButton>{eng::MouseButton::Left});
  // Mouse events SDL makes from a finger do not press touch 0 a second time.
  Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);
  input.Poll(in);
  // The finger's own events drive the touch slots, so the copied mouse press reaches only
  // mouseHeld.
  EXPECT_FALSE(in.touches[0].pressed);
  EXPECT_TRUE(in.mouseHeld[0]);
}

TEST_F(SdlInputTest, FingersFillTheTwoTouchSlots) {
  auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  };
  // Finger ids are arbitrary numbers, not slot indexes: 7 takes slot 0 and 9 takes slot 1.
  finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f);  // a third finger has no slot
  input.Poll(in);
  EXPECT_TRUE(in.touches[0].pressed);
  EXPECT_TRUE(in.touches[1].pressed);
  finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  // Finger 11 never had a slot, so lifting it must leave finger 9 held in slot 1.
  finger(SDL_FINGERUP, 11, 0.5f, 0.5f);
  input.Poll(in);
  EXPECT_TRUE(in.touches[0].released);
  EXPECT_TRUE(in.touches[1].held);
  EXPECT_FALSE(in.touches[1].released);
}

TEST_F(SdlInputTest, WheelAndQuit) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  SDL_PushEvent(&wheel);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  input.Poll(in);
  EXPECT_EQ(in.wheel, -1);
  EXPECT_TRUE(in.quitRequested);
  input.Poll(in);
  EXPECT_EQ(in.wheel, 0);
  EXPECT_FALSE(in.quitRequested);
}

TEST(SdlInputDeadZone, CutsTheMiddleAndStretchesTheRest) {
  struct Case { float value, zone, result; };
  // What lies outside the zone is stretched back to the full range: 0.55 with zone 0.1 gives (0.55
  // - 0.1) / (1 - 0.1) = 0.5, and the sign is kept. The last case asks for a zone of 2; its result
  // of 0.5 is what a zone of 0.99 gives, 0.005 / 0.01.
  for (const Case& c : {Case{0.05f, 0.1f, 0}, Case{-0.1f, 0.1f, 0}, Case{0.55f, 0.1f, 0.5f}, Case{-1, 0.1f, -1},
                        Case{1, 0, 1}, Case{0.3f, 0, 0.3f}, Case{0.995f, 2, 0.5f}}) {
    EXPECT_NEAR(eng::ApplyDeadZone(c.value, c.zone), c.result, 1e-5) << c.value << " " << c.zone;
  }
}

}  // namespace

namespace {

// A pad plugged in before the game starts is open at once, whether or not its added event is
// ever read.
TEST(SdlInputPads, APadPluggedInBeforeTheStartIsOpenAtOnce) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  {
    // The inner scope destroys the input object before the virtual device is detached and the
    // subsystem shut down.
    eng::SdlInput input;
    SDL_PumpEvents();
    // Pumping first brings waiting device events into the queue, and the flush then removes them.
    // The pad can therefore not be found through an added event left in the queue.
    SDL_FlushEvents(SDL_JOYDEVICEADDED, SDL_CONTROLLERDEVICEREMAPPED);
    eng::InputSnapshot in;
    input.Poll(in);
    EXPECT_TRUE(in.pads[0].connected);
    input.Poll(in);  // a late added event would not take a second slot
    EXPECT_FALSE(in.pads[1].connected);
  }
  SDL_JoystickDetachVirtual(device);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
