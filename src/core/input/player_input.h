#pragma once
#include <optional>

#include "core/input/input_actions.h"
#include "core/input/input_asker.h"

// The input state of a player's fighter, kept by the input layer: the player number, its control
// scheme and pad slot, the press flags for online play, hold tracking and touch. The pig carries
// one; the input layer's calls take it without knowing the pig.
struct PlayerInput : InputAsker {
  int ID = 0;
  int scheme = 0;
  int gamepadIndex = 0;
  // One press flag per action: a local pig fills it from its own presses each frame for
  // sending; the remote pig of an online match is not controllable and has it set from
  // received input.
  bool controllable = true;
  PerAction<bool> mpInput;
  // Hold tracking of the arrow actions: held since the press, let go since, frames held.
  PerAction<bool> holding, released;
  PerAction<int> hold;
  // Touch: the device in use, where its touch began (0 after a release), whether it has
  // swiped, and this frame's taps and swipes.
  int activeTouch = 0;
  double touch_y = 0;
  bool swipeFired = false;
  bool leftPressed = false, rightPressed = false, upPressed = false, downPressed = false;

  int PadIndex() const override { return gamepadIndex; }
  std::optional<int> PlayerNumber() const override { return ID; }
};
