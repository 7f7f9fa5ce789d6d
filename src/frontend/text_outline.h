#pragma once
// Text outlined by copies in another colour around it; the text itself is drawn last in the
// current draw colour and alpha, with the caller's font and alignment.
#include <string>
#include <vector>

#include "engine/backend.h"

// n copies at `distance`; "#" breaks lines. Fewer than one copy draws the text alone.
void draw_text_outline(double x, double y, const std::string& text, double distance, eng::Color outline, int n);
// 8 copies at `distance`, scaled on both axes and turned; "#" is drawn as it stands.
void draw_text_outline_transformed(double x, double y, const std::string& text, double distance,
                                   eng::Color outline, double scale, double angle = 0);
// 4 copies at 2 px, wrapped at `wrapWidth` with `separation`, scaled, unturned.
void draw_text_outline_ext(double x, double y, const std::string& text, eng::Color outline, double scale,
                           double separation, double wrapWidth);
// draw_text_outline_ext with the scale before the outline colour.
void draw_stroked_ext(double x, double y, const std::string& text, double scale, eng::Color outline,
                      double separation, double wrapWidth);

// The offsets of n outline copies: angles from 45 degrees in steps of 360 / n, while below 405.
struct OutlineOffset {
  double dx, dy;
};
std::vector<OutlineOffset> OutlineOffsets(double distance, int n);
