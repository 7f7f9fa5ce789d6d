#include "frontend/mobile_button.h"

#include "core/helpers/sprite_lookup.h"

MobileButton::MobileButton() {
  visible = false;
  timer[kTimerIcon] = 1;
  iconSource = SpriteIfAny("sprite_mobile_buttons");
}

void MobileButton::HashState(StateHasher& h) const {
  h.Text(mid);
  for (double v : {scale, baseScale, targetScale, xoff, yoff, txoff, tyoff}) h.Value(v);
  for (bool v : {enabled, selected, hide, on, keepAlive, ignore, hooked}) h.Value(v);
  for (int v : {icon, wait, delay}) h.Value(v);
}
