#pragma once
#include <string>

#include "core/effects/shadow_caster.h"
#include "core/input/input_actions.h"
#include "core/input/input_asker.h"
#include "core/state_hash.h"
#include "engine/game_api.h"

// The pig.
class Player : public eng::Instance, public InputAsker, public ShadowCaster, public HashedState {
 public:
  bool dead = false;
  int dir = 1;
  bool duck = false;
  double gY = 0;     // ground line it stands on
  double scale = 1;  // drawing scale
  int shake = 0;     // frames of its own shaking left
  std::string skin = "default";
  // Input: the player number, its control scheme and pad slot. mpInput holds one press flag per
  // action: a local pig fills it from its own presses each frame for sending; the remote pig of
  // an online match is not controllable and has it set from received input.
  int ID = 0;
  int scheme = 0;
  int gamepadIndex = 0;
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
  void OnDraw() override {}

  int PadIndex() const override { return gamepadIndex; }
  std::optional<int> PlayerNumber() const override { return ID; }
  const PerAction<bool>* RemotePresses() const override;
  std::optional<ShadowSpot> Shadow() const override;
  void HashState(StateHasher& h) const override;
};

void PlayerDies(Player& pig);
