/*
 * Draws outlined text by repeating one draw call at offsets on a circle and once more in the
 * middle. Each public function wraps its own text call in a lambda and hands it to Outlined, which
 * switches the shared draw colour.
 */
#include "frontend/text_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/game_api.h"

namespace {

// The last angle is the first plus a full turn and is itself excluded, or the first copy would be
// drawn twice.
constexpr double kFirstAngle = 45, kLastAngle = 405;

// Copies in the outline colour at each offset, then the text in the colour that was current.
template <class DrawOne>
void Outlined(double x, double y, double distance, eng::Color outline, int n, DrawOne draw) {
  eng::DrawState& state = eng::TheWorld().drawState();
  const eng::Color noted = state.color;
  state.color = outline;
  for (const OutlineOffset& o : OutlineOffsets(distance, n)) draw(x + o.dx, y + o.dy);
  // Restored before the last draw, which needs the caller's colour, and so left as the caller had
  // it.
  state.color = noted;
  draw(x, y);
}

}  // namespace

std::vector<OutlineOffset> OutlineOffsets(double distance, int n) {
  std::vector<OutlineOffset> offsets;
  // Also keeps the division below from meeting zero.
  if (n < 1) return offsets;
  const double step = 360.0 / n;
  for (int i = 0; kFirstAngle + i * step < kLastAngle; ++i) {
    const double a = (kFirstAngle + i * step) * std::numbers::pi / 180;
    // Sine is negated because y grows downwards. Four copies at distance 2 start at 45 degrees
    // with about (1.41, -1.41), up and to the right.
    offsets.push_back({distance * std::cos(a), -distance * std::sin(a)});
  }
  return offsets;
}

void draw_text_outline(double x, double y, const std::string& text, double distance, eng::Color outline, int n) {
  std::string lines = text;
  std::replace(lines.begin(), lines.end(), '#', '\n');
  Outlined(x, y, distance, outline, n, [&lines](double px, double py) { eng::DrawText(px, py, lines); });
}

void draw_text_outline_transformed(double x, double y, const std::string& text, double distance,
                                   eng::Color outline, double scale, double angle) {
  Outlined(x, y, distance, outline, 8,
           [&](double px, double py) { eng::DrawTextTransformed(px, py, text, scale, scale, angle); });
}

void draw_text_outline_ext(double x, double y, const std::string& text, eng::Color outline, double scale,
                           double separation, double wrapWidth) {
  Outlined(x, y, 2, outline, 4, [&](double px, double py) {
    eng::DrawTextExtTransformed(px, py, text, separation, wrapWidth, scale, scale, 0);
  });
}

void draw_stroked_ext(double x, double y, const std::string& text, double scale, eng::Color outline,
                      double separation, double wrapWidth) {
  draw_text_outline_ext(x, y, text, outline, scale, separation, wrapWidth);
}
