#pragma once
#include <string>

#include "engine/backend.h"

// Text with an outline of eight copies in `outline`, `px` pixels out at 45-degree steps, then
// the text itself in `fill`; both at `scale`, turned by `angle`, at `alpha`, in the current font
// and alignment.
void DrawTextOutlineTransformed(double x, double y, const std::string& text, double px, eng::Color outline,
                                eng::Color fill, double scale, double angle, double alpha);
