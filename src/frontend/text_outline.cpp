#include "frontend/text_outline.h"

#include "engine/draw.h"
#include "engine/math.h"

namespace {
constexpr int kCopies = 8;
constexpr double kStep = 360.0 / kCopies;
}  // namespace

void DrawTextOutlineTransformed(double x, double y, const std::string& text, double px, eng::Color outline,
                                eng::Color fill, double scale, double angle, double alpha) {
  eng::DrawSetAlpha(alpha);
  eng::DrawSetColor(outline);
  for (int i = 0; i < kCopies; ++i) {
    eng::DrawTextTransformed(x + eng::LengthDirX(px, i * kStep), y + eng::LengthDirY(px, i * kStep), text, scale, scale,
                             angle);
  }
  eng::DrawSetColor(fill);
  eng::DrawTextTransformed(x, y, text, scale, scale, angle);
}
