/*
 * Lays blood splats in reusable slots and draws them until they have faded. AddBloodDecal takes
 * the first free slot and appends one only when all are in use; Decals::OnDraw then draws and ages
 * the slots, so their times count draws.
 */
#include "core/effects/blood_decals.h"

#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/screen/camera.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "engine/math.h"

namespace {

constexpr double kStep = 0.1;

bool InDeadZone(double x) {
  const Camera* camera = eng::First<Camera>();
  if (!camera) return false;
  for (std::size_t i = 0; i < camera->deadZone.size(); ++i) {
    const double left = camera->deadZone[i];
    const double width = i < camera->deadZoneWidth.size() ? camera->deadZoneWidth[i] : 0;
    if (left != -1 && x > left && x < left + width) return true;
  }
  return false;
}

}  // namespace

bool DecalSlot::Free() const { return alpha <= kStep + eng::kEpsilon; }

void DecalSlot::Age() {
  // A splat laid at scale 0.1 takes nine steps to reach 1; fading from 1 to 0.1 takes nine more,
  // after which the slot is free.
  if (scale < 1 - eng::kEpsilon) scale += kStep;
  else if (hold > 0) hold -= 1;
  else if (alpha > eng::kEpsilon) alpha -= kStep;
}

void Decals::OnCreate() {
  const Config* config = ConfigInstance();
  const bool safe = FamilySafe() || (config && config->mode == kModeWolfball);
  SetSprite(SpriteIfAny(safe ? "safe_splat" : "blood_splat"));
}

void Decals::OnDraw() {
  for (DecalSlot& slot : slots) {
    if (!slot.Free() && sprite != eng::kNoSprite)
      eng::DrawSpriteExt(sprite, slot.frame, slot.x, slot.y, slot.scale, slot.scale, 0, eng::kWhite, slot.alpha);
    slot.Age();
  }
}

void AddBloodDecal(double x, double y, int frame) {
  if (frame == -1) frame = static_cast<int>(eng::IRandom(5));
  if (InDeadZone(x)) return;
  Decals* decals = eng::First<Decals>();
  if (!decals) return;
  const bool small = Browser() || Mobile();
  for (DecalSlot& slot : decals->slots) {
    if (!slot.Free()) continue;
    // Gives 180 to 300 frames in steps of 6 on browser and mobile, otherwise 360 to 410 in steps
    // of 5.
    const int hold = small ? 180 + 6 * static_cast<int>(eng::IRandom(20)) : 360 + 5 * static_cast<int>(eng::IRandom(10));
    slot = {x, y, frame, 0.1, hold, 1};
    return;
  }
  // An extra slot starts at full size, skipping the growth, and holds for a shorter time.
  decals->slots.push_back({x, y, frame, 1, small ? 60 : 120, 1});
}
