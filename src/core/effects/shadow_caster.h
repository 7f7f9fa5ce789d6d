#pragma once
#include <optional>

// The shadows are drawn group by group in this order, each group in creation order.
enum class ShadowGroup { Pig, Ball, Wolf, Body, Vehicle, Item };

// Where a kind's ground shadow lies this frame and how big it is.
struct ShadowSpot {
  double x = 0, y = 0;
  double scale = 1;
  ShadowGroup group = ShadowGroup::Pig;
};

// A kind that casts a ground shadow. The scene's Shadows object draws one for every caster,
// so a new kind only implements this to get its shadow.
class ShadowCaster {
 public:
  virtual ~ShadowCaster() = default;
  // None while it casts no shadow (too high, below its line, hidden).
  virtual std::optional<ShadowSpot> Shadow() const = 0;
};
