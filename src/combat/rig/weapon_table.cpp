#include <string_view>
#include <vector>

#include "combat/rig/rig_weapon.h"
#include "core/helpers/sprite_lookup.h"

namespace {

// One row of the weapon table: the pictures it covers and everything they set.
struct WeaponRow {
  std::vector<std::string_view> pictures;
  WeaponCarry carry;
  WeaponSwing swing;
  WeaponHit hit;
};

// Carrying: grip angle, holdrad, range; walk angles, walk speed, senses, cycle, walk sweep,
// next sense; idle speeds and sweeps.
WeaponCarry Carry(double grip, double holdrad, double range, double angle1, double angle2, double walkSpeed, int dir1,
                  int dir2, bool cycle, double sweep, int nextDir, double idleSpeed, double idleSweep) {
  return {grip, holdrad, range, {angle1, angle2}, walkSpeed, {dir1, dir2}, cycle, sweep, nextDir,
          {idleSpeed, idleSpeed}, {idleSweep, idleSweep}};
}

// Attack: windup of each hand, swing of each hand, the jump.
WeaponSwing Swing(HandMove windup1, HandMove windup2, HandMove attack1, HandMove attack2, double jump) {
  return {{windup1, windup2}, {attack1, attack2}, jump};
}

const std::vector<WeaponRow>& Rows() {
  static const std::vector<WeaponRow> rows = {
      {{"sprite_rig_ball", "sprite_rig_pokeball"},  // A: balls, kicked rather than swung
       Carry(90, 28, 400, 350, 90, 1.5, 0, 0, true, 60, 1, 2, 20),
       Swing({280, 5, -1}, {280, 5, -1}, {320, 10, -1}, {320, 10, 1}, 0),
       {true, 0, 90, 15}},
      {{"sprite_skater_hat"},  // B
       Carry(90, 0, 112, 315, 225, 3, -1, 1, false, 90, 0, 2, 90),
       Swing({90, 8, 1}, {90, 8, 1}, {280, 6, -1}, {270, 6, -1}, 0),
       {true, 86, 0, 15}},
      {{"sprite_rig_axe", "sprite_weapon_fish", "sprite_weapon_baton", "hero_sword", "sprite_weapon_hammer",
        "sprite_weapon_pirate_sword", "sprite_weapon_telescope", "sprite_chainsaw_swingable"},  // C: clubs and blades
       Carry(90, 0, 112, 90, 90, 5, 0, 0, false, 0, 0, 0.5, 20),
       Swing({120, 4, 1}, {120, 4, 1}, {200, 14, -1}, {200, 12, -1}, -4),
       {true, 96, 0, 15}},
      {{"sprite_weapon_stick"},  // D: the cane
       Carry(90, 0, 112, 315, 270, 1, 0, 0, true, 30, 0, 2, 90),
       Swing({90, 8, 1}, {90, 8, 1}, {280, 6, -1}, {270, 6, -1}, 0),
       {true, 68, 15, 20}},
      {{"sprite_axe_rig"},  // E: the default pair, which never hits
       Carry(90, 0, 112, 90, 90, 5, 0, 0, false, 0, 0, 2, 90),
       Swing({90, 8, 1}, {90, 8, 1}, {210, 14, -1}, {210, 12, -1}, -6),
       {false, 72, 90, 5}},
      {{"sprite_rig_basket", "sprite_weapon_purse"},  // F: swung round from behind
       Carry(90, 0, 112, 300, 250, 2, 0, 0, true, 60, 1, 2, 40),
       Swing({320, 8, 1}, {320, 8, 1}, {-150, 14, -1}, {-150, 14, -1}, 0),
       {true, 72, 90, 15}},
      {{"sprite_chainsaw"},  // G: held out running; the charge makes its hitbox
       Carry(50, 0, 112, 260, 270, 2, 0, 0, false, 20, 1, 0.5, 20),
       Swing({290, 2, 1}, {290, 2, 1}, {300, 2, -1}, {300, 2, -1}, 0),
       {false, 100, 7, 5}},
      {{"sprite_rig_rpg"},  // H
       Carry(0, 0, 112, 350, 15, 3, 1, 1, false, 90, 0, 0.3, 20),
       Swing({340, 3, -1}, {340, 3, -1}, {350, 0.2, 1}, {350, 0.2, 1}, 0),
       {false, 72, 90, 5}},
      {{"sprite_rig_sword_test"},  // I
       Carry(90, 0, 112, 90, 90, 3, -1, -1, false, 90, 0, 0.5, 20),
       Swing({120, 4, 1}, {120, 4, 1}, {200, 14, -1}, {200, 12, -1}, -4),
       {true, 72, 0, 15}},
      {{"sprite_rig_big_sword"},  // J
       Carry(90, 0, 112, 90, 90, 3, -1, -1, false, 90, 0, 0.5, 20),
       Swing({120, 4, 1}, {120, 4, 1}, {200, 14, -1}, {200, 12, -1}, -4),
       {true, 72, 90, 5}},
  };
  return rows;
}

const WeaponRow* RowOf(eng::SpriteId picture) {
  if (picture == eng::kNoSprite) return nullptr;
  for (const WeaponRow& row : Rows()) {
    for (std::string_view name : row.pictures) {
      if (SpriteIfAny(name) == picture) return &row;
    }
  }
  return nullptr;
}

}  // namespace

void RigWeaponSetup(RigWeapon& weapon) {
  weapon.timer[RigWeapon::kTimerSetup] = -1;
  weapon.swing = WeaponSwing{};
  weapon.carry.holdrad = 0;
  if (const WeaponRow* row = RowOf(weapon.sprite)) {
    weapon.carry = row->carry;
    weapon.swing = row->swing;
    weapon.hit = row->hit;
  }
}
