/*
 * Stateless lookups from SDL's key and controller button numbers to the game's own codes. A key is
 * tried as a keypad digit by scancode, then against the letter, digit and function key ranges by
 * keycode, then in a switch for the rest.
 */
#include "engine/sdl/sdl_key_map.h"

#include <SDL.h>

namespace eng {

int GameKeyFromSdl(std::int32_t keycode, int scancode) {
  // Tested before any keycode, so the keypad keeps its position meaning. KP_5 gives 5 - 1 + 1 = 5;
  // KP_0 follows KP_9 in SDL's order and needs its own line.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return key::Numpad(scancode - SDL_SCANCODE_KP_1 + 1);
  if (scancode == SDL_SCANCODE_KP_0) return key::Numpad(0);
  // Relies on the letters being consecutive on both sides: SDLK_d is key::A + 3.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return key::A + (keycode - SDLK_a);
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return key::Digit(keycode - SDLK_0);
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return key::F(keycode - SDLK_F1 + 1);
  switch (keycode) {
    case SDLK_BACKSPACE: return key::Backspace;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return key::Enter;
    case SDLK_LSHIFT:
    // Both sides give one code, so a caller tracking held keys must count them.
    case SDLK_RSHIFT: return key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::Control;
    case SDLK_ESCAPE: return key::Escape;
    case SDLK_SPACE: return key::Space;
    case SDLK_LEFT: return key::Left;
    case SDLK_UP: return key::Up;
    case SDLK_RIGHT: return key::Right;
    case SDLK_DOWN: return key::Down;
    default: return key::None;
  }
}

std::optional<PadButton> PadButtonFromSdl(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::Face1;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::Face2;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::Face3;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Face4;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::ShoulderL;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::ShoulderR;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Select;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::PadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::PadRight;
    default: return std::nullopt;
  }
}

}  // namespace eng
