#pragma once
#include "core/input/input_actions.h"

// The control state of a player's pig that the input layer keeps: the player number, its control
// scheme, hold tracking and touch. The pig carries one; the input layer's calls take it without
// knowing the pig. The pad slot and the online press flags belong to every fighter, so they stay
// with the fighter (it answers PadIndex and RemotePresses as an InputAsker).
class PlayerInput {
 public:
  virtual ~PlayerInput() = default;
  int ID = 0;  // player number, 0 or 1
  int scheme = 0;
  bool controllable = true;  // false for the remote pig of an online match
  // Hold tracking of the arrow actions: held since the press, let go since, frames held.
  PerAction<bool> holding, released;
  PerAction<int> hold;
  // Touch: the device in use, where its touch began (0 after a release), whether it has
  // swiped, and this frame's taps and swipes.
  int activeTouch = 0;
  double touch_y = 0;
  bool swipeFired = false;
  bool leftPressed = false, rightPressed = false, upPressed = false, downPressed = false;

  // Schemes 4 and 5 play on pad slots 0 and 1.
  virtual void UsePad(int slot) = 0;
};
