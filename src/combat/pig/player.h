#pragma once
#include <optional>
#include <string>

#include "core/effects/shadow_caster.h"
#include "core/input/input_asker.h"
#include "core/input/player_input.h"
#include "core/pig_link.h"
#include "core/state_hash.h"
#include "engine/game_api.h"

// The pig.
class Player : public eng::Instance,
               public InputAsker,
               public PlayerInput,
               public PigLink,
               public ShadowCaster,
               public HashedState {
 public:
  bool dead = false;
  int dir = 1;
  bool duck = false;
  double gY = 0;     // ground line it stands on
  double scale = 1;  // drawing scale
  int shake = 0;     // frames of its own shaking left
  std::string skin = "default";
  int gamepadIndex = 0;     // the pad slot its pad tests read
  PerAction<bool> mpInput;  // this frame's presses: sent online, or received for a remote pig
  void OnDraw() override {}

  int PadIndex() const override { return gamepadIndex; }
  std::optional<int> PlayerNumber() const override { return ID; }
  const PerAction<bool>* RemotePresses() const override;
  void UsePad(int slot) override { gamepadIndex = slot; }
  const eng::Instance& Self() const override { return *this; }
  bool Dead() const override { return dead; }
  void Die() override;
  void Shake(int frames) override { shake = frames; }
  void Face(int facing) override { dir = facing; }
  std::optional<ShadowSpot> Shadow() const override;
  void HashState(StateHasher& h) const override;
};

void PlayerDies(Player& pig);
