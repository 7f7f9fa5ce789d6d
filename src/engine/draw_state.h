#pragma once
#include "engine/backend.h"

namespace eng {

// The drawing settings that stay in force until changed, like the game's own draw_set_* calls.
struct DrawState {
  Color color = kWhite;
  double alpha = 1;
  FontId font = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;

  TextDraw TextStyle() const {
    TextDraw t;
    t.font = font;
    t.halign = halign;
    t.valign = valign;
    t.color = color;
    t.alpha = static_cast<float>(alpha);
    return t;
  }
};

}  // namespace eng
