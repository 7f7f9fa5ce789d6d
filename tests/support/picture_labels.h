#pragma once
// Header only: the captions the picture tests draw beside what they show.
#include <string>

#include "engine/backend.h"

namespace test {

inline void Label(eng::Renderer& screen, float x, float y, const std::string& text) {
  eng::TextDraw style;
  style.xscale = style.yscale = 0.3f;
  style.color = eng::kWhite;
  screen.DrawText(style, x, y, text);
}

}  // namespace test
