#pragma once
#include "core/input/input_actions.h"
#include "core/input/input_asker.h"
#include "engine/game_api.h"

// What every fighter has, the pig and the wolves alike: life, motion, facing, and the input
// fields through which a fighter can be steered from the other side of an online match.
class Character : public eng::Instance, public InputAsker {
 public:
  bool dead = false;
  bool setup = false;  // dressed by its set-up
  double hp = 1;
  double hSpeed = 0;  // px per frame
  double vSpeed = 0;  // px per frame; which way is up depends on the kind
  int dir = 1;        // 1 right, -1 left
  double position = 0;  // slot on the outfit carousel; it slides between slots
  double shadowPos = 0;  // y of a jointed body's shadow: the ground line + 4
  PerAction<bool> mpInput;  // this frame's presses: sent online, or received for a remote pig
  int gamepadIndex = 0;  // the pad slot its input layer reads
  bool behindForeground = false;  // a dead fighter dropped behind the level's foreground
  double kbAngle = 5;  // degrees turned per frame while knocked back

  void OnCreate() override;
  int PadIndex() const override { return gamepadIndex; }
};
