/*
 * Turns heights into shadow sizes and draws the shadows of a whole scene in one pass.
 * Shadows::OnDraw asks each caster for its spot, sorts the spots by group and draws them with one
 * sprite.
 */
#include "core/effects/shadows.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/effects/shadow_caster.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/math.h"

namespace {
// Whole 10-px steps, cut toward zero.
double Steps(double height) { return std::trunc(height / 10); }
}  // namespace

// Standing at 100 px gives 1.2 - 0.3 = 0.9, and at 400 px nothing is left, so no shadow. The
// cut-off comes before the duck size, so ducking cannot bring a vanished shadow back.
std::optional<double> PigShadowScale(double height, bool dead, bool duck, bool jointedBody, double scale) {
  double s = jointedBody ? 0.9 : 1.2;
  if (height >= 0 || dead) s -= 0.03 * Steps(height);
  if (s <= eng::kEpsilon) return std::nullopt;
  if (duck) s = 0.8;
  return std::max(s, 0.2) * scale;
}

// On the ground this is 0.7; from about 8.6 units up it stays at 0.1.
double BallShadowScale(double units) { return std::max(0.07 * (10 - units), 0.1); }

std::optional<double> WolfShadowScale(double height, bool huggingWolf) {
  if (height < 0) return std::nullopt;
  const double s = (huggingWolf ? 0.8 : 1.0) - 0.03 * Steps(height);
  if (s <= eng::kEpsilon) return std::nullopt;
  return s;
}

std::optional<double> SizedShadowScale(double height, double size) {
  if (height < 0) return std::nullopt;
  return std::max(0.8 - 0.02 * Steps(height), 0.3) * size;
}

void Shadows::OnCreate() { SetSprite(SpriteIfAny("shadow")); }

void Shadows::OnDraw() {
  if (sprite == eng::kNoSprite) return;
  const auto draw = [this](double sx, double sy, double s) {
    eng::DrawSpriteExt(sprite, 0, sx, sy, s, s, 0, eng::kWhite, 1);
  };
  std::vector<ShadowSpot> spots;
  eng::ForEach<eng::Instance>([&spots](eng::Instance& inst) {
    const auto* caster = dynamic_cast<const ShadowCaster*>(&inst);
    if (!caster) return;
    if (const auto spot = caster->Shadow()) spots.push_back(*spot);
  });
  // The sort must be stable to keep the visiting order within a group.
  std::stable_sort(spots.begin(), spots.end(),
                   [](const ShadowSpot& a, const ShadowSpot& b) { return a.group < b.group; });
  for (const ShadowSpot& spot : spots) draw(spot.x, spot.y, spot.scale);
}
