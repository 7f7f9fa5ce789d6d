#include "combat/pig/player.h"

#include "core/effects/shadows.h"
#include "core/globals.h"

void PlayerDies(Player& pig) { pig.dead = true; }

void Player::Die() { PlayerDies(*this); }

// Only the pig itself is played from over there; kinds built on it never are.
const PerAction<bool>* Player::RemotePresses() const {
  return !controllable && eng::IsExactly<Player>(*this) ? &mpInput : nullptr;
}

std::optional<ShadowSpot> Player::Shadow() const {
  const auto s = PigShadowScale(gY - y, dead, duck, false, scale);
  if (!s) return std::nullopt;
  const int poseStep = static_cast<int>(frame) % 6;
  return ShadowSpot{x + dir * poseStep, global.ground + (scale - 1) * 32, *s};
}

void Player::HashState(StateHasher& h) const {
  for (bool v : {dead, duck, controllable, swipeFired, leftPressed, rightPressed, upPressed, downPressed}) h.Value(v);
  for (int v : {dir, shake, ID, scheme, gamepadIndex, activeTouch}) h.Value(v);
  for (double v : {gY, scale, touch_y}) h.Value(v);
  h.Text(skin);
  for (int code : {action::Left, action::Up, action::Right, action::Down, action::Confirm}) {
    h.Value(mpInput[code]), h.Value(holding[code]), h.Value(released[code]), h.Value(hold[code]);
  }
}
