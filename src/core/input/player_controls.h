#pragma once
#include <optional>

class PlayerInput;

// The control scheme player 0 or 1 uses now: every input in fights, the main scene and the
// mini game; the stored choice elsewhere (the ball game).
int PlayerControls(int player);
// Gives the player's fighters the scheme (and the pad slot of schemes 4 and 5), stores it and
// saves the settings.
void SetPlayerControls(int player, int scheme);

// Registers a press of `code` (when given) and zeroes the frame counters of all four arrows.
void HoldReset(PlayerInput& pig, std::optional<int> code = std::nullopt);

// Taps and vertical swipes on either touch device, into the pig's four per-frame flags.
void SwipeCheck(PlayerInput& pig);
inline constexpr double kSwipeDistance = 18;
