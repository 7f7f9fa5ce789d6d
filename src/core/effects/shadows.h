#pragma once
#include <optional>

#include "engine/game_api.h"

// The ground shadows of one scene, drawn under the fighters by one object.
class Shadows : public eng::Instance {
 public:
  Shadows() { depth = 90; }
  void OnCreate() override;
  void OnDraw() override;
};

// Shadow scales by what casts them; none when the caster is too high (or below its line).
// Heights are px above the caster's ground line (negative below it).

// The pig: 1.2 (0.9 the jointed body) less 0.03 per whole 10 px up; a ducking pig 0.8; at
// least 0.2, times its drawing scale.
std::optional<double> PigShadowScale(double height, bool dead, bool duck, bool jointedBody, double scale);
// A ball `units` 50-px steps above the ground.
double BallShadowScale(double units);
// A sprite wolf: 1 (0.8 the hugging wolf) less 0.03 per whole 10 px up.
std::optional<double> WolfShadowScale(double height, bool huggingWolf);
// A jointed body or a vehicle: 0.8 less 0.02 per whole 10 px up, at least 0.3, times its size.
std::optional<double> SizedShadowScale(double height, double size);
// A flying item at any height.
inline constexpr double kItemShadowScale = 0.3;
