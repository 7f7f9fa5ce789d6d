#include "combat/vehicles/scenery_props.h"

namespace {
void TakeSprite(eng::Instance& self, const char* name, double depth) {
  const eng::SpriteRegistry& sprites = eng::TheWorld().sprites();
  if (sprites.Has(name)) self.sprite = sprites.Find(name);
  self.depth = depth;
}
}  // namespace

void Branch::OnCreate() { TakeSprite(*this, "branch", -99999); }
void LampPost::OnCreate() { TakeSprite(*this, "lamp_post", 90); }
void ShipPole::OnCreate() { TakeSprite(*this, "ship_pole", 90); }
