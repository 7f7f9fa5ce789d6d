#pragma once
#include <string>

#include "core/state_hash.h"
#include "engine/game_api.h"

// A touch button: an icon over a disc, anchored to an edge or the centre of the view, that
// slides in when it appears and back out when it is dismissed.
class MobileButton : public eng::Instance, public HashedState {
 public:
  static constexpr int kTimerIcon = 0, kTimerEnterPress = 1;
  MobileButton();

  std::string mid, text, cid;
  bool enabled = true, selected = false, hide = false, on = true, keepAlive = false;
  int delay = 0;

  int icon = -1;
  bool bg = true;  // the button's own picture (its disc) under the icon
  eng::SpriteId iconSource = eng::kNoSprite;
  double iconScale = 1;
  eng::Color iconBlend = eng::kWhite;
  bool showTitle = false, textOnly = false;
  bool draw = true;  // false: someone else draws it (the HUD its pause button)
  bool activateOnHover = false;
  double scale = 0.1, baseScale = 0.1, targetScale = 0.9, scaleInc = 0.1, bounceScale = 0.05;
  bool bounce = false;
  int wait = 5;
  bool activateWithEnter = false, ignore = false;
  bool hooked = false;
  int hhook = 1, vhook = 0;
  double xoffa = 0, yoffa = 0, xoffb = 0, yoffb = 0, xoff = 0, yoff = 0, txoff = 0, tyoff = 0;
  double lerpSpd = 0.15;
  double hx = 0, hy = 0;

  void OnDraw() override {}
  void HashState(StateHasher& h) const override;
};
