/*
 * Checks two lookup functions against tables of expected results: SDL keys to the game's integer
 * key codes, and SDL controller buttons to the engine's pad buttons. Both are called directly,
 * with no window, event queue or state between cases. An input without a counterpart gives 0 for a
 * key and an empty optional for a button.
 */
#include "engine/sdl/sdl_key_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(SdlKeyMap, SdlKeysBecomeTheGamesKeyCodes) {
  // Both the key symbol and the scancode are passed because neither is enough alone. Letters
  // follow the symbol, so a changed layout is respected, while the keypad follows the scancode,
  // since its symbol can turn into an arrow when num lock is off.
  struct Case { SDL_Keycode sym; SDL_Scancode scan; int code; };
  const Case cases[] = {
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8}, {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13}, {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},     {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},       {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},       {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
      {SDLK_UP, SDL_SCANCODE_UP, 38},             {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},         {SDLK_0, SDL_SCANCODE_0, 48},
      {SDLK_9, SDL_SCANCODE_9, 57},               {SDLK_a, SDL_SCANCODE_A, 65},
      {SDLK_w, SDL_SCANCODE_W, 87},               {SDLK_z, SDL_SCANCODE_Z, 90},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},         {SDLK_KP_2, SDL_SCANCODE_KP_2, 98},
      {SDLK_KP_5, SDL_SCANCODE_KP_5, 101},        {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
      {SDLK_F1, SDL_SCANCODE_F1, 112},            {SDLK_F12, SDL_SCANCODE_F12, 123},
      // Layouts: the key labelled Z on a French keyboard sits where W is, and is Z.
      {SDLK_z, SDL_SCANCODE_W, 90},
      // Keypad with num lock off still reads as the numpad.
      {SDLK_UP, SDL_SCANCODE_KP_8, 104},
      // Keys the game never reads.
      {SDLK_TAB, SDL_SCANCODE_TAB, 0},            {SDLK_F13, SDL_SCANCODE_F13, 0},
      {SDLK_LALT, SDL_SCANCODE_LALT, 0},          {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 0},
      {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
  };
  // SDL numbers keypad 1 to 9 in a row and puts 0 after 9, while the codes run from 96 for 0 to
  // 105 for 9. The cases for 0, 2, 5 and 9 would catch a plain offset from the scancode.
  for (const Case& c : cases) EXPECT_EQ(eng::GameKeyFromSdl(c.sym, c.scan), c.code) << SDL_GetKeyName(c.sym);
}

TEST(SdlKeyMap, PadButtonsByPosition) {
  using eng::PadButton;
  // The optional keeps "no such button" apart from the enumerators, so guide and left stick cannot
  // be mistaken for a real button.
  struct Case { SDL_GameControllerButton button; std::optional<PadButton> pad; };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, PadButton::Face1},        {SDL_CONTROLLER_BUTTON_B, PadButton::Face2},
      {SDL_CONTROLLER_BUTTON_X, PadButton::Face3},        {SDL_CONTROLLER_BUTTON_Y, PadButton::Face4},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::ShoulderL},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::ShoulderR},
      {SDL_CONTROLLER_BUTTON_BACK, PadButton::Select},    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::PadUp},  {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::PadDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::PadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::PadRight},
      {SDL_CONTROLLER_BUTTON_GUIDE, std::nullopt},        {SDL_CONTROLLER_BUTTON_LEFTSTICK, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::PadButtonFromSdl(c.button), c.pad) << c.button;
}

}  // namespace
