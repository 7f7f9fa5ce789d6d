#pragma once
#include <cstdint>
#include <optional>

#include "engine/keys.h"

namespace eng {

// The game's key code for an SDL key (SDL_Keycode and SDL_Scancode passed as plain numbers),
// or key::None. Letters and digits follow the keyboard layout; the keypad goes by position,
// so it reads as the numpad whether num lock is on or not.
int GameKeyFromSdl(std::int32_t keycode, int scancode);

// The pad button for an SDL_GameControllerButton; nullopt for buttons the game has no use for.
std::optional<PadButton> PadButtonFromSdl(int button);

}  // namespace eng
