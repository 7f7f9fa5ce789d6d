/*
 * Answers picture questions from two tables of sprite names: what an item leaves in a wolf, what
 * comes back out, and which pieces a weapon splits into. Names are turned into sprites at each
 * lookup, the first matching row wins, and no match gives kNoSprite.
 */
#include "combat/items/item_pictures.h"

#include "core/helpers/sprite_lookup.h"

namespace {

// Read both ways: sprite_pogo leaves stuck_pogo, and stuck_pogo gives back pogo_head. That head is
// itself in items, so it can stick again.
struct StuckRow {
  std::initializer_list<std::string_view> items;
  std::string_view stuck, popsOut;
};

constexpr std::string_view kAxe = "sprite_axe_new", kPogoHead = "pogo_head", kChainsawBlade = "sprite_chainsaw_blade",
                           kSwordBlade = "sprite_scimitar_blade";

const StuckRow kStuck[] = {
    {{kAxe}, "stuck_axe", kAxe},
    {{"sprite_pogo", kPogoHead}, "stuck_pogo", kPogoHead},
    {{"sprite_chainsaw", kChainsawBlade}, "stuck_chainsaw", kChainsawBlade},
    {{"sprite_weapon_pirate_sword", kSwordBlade}, "stuck_sword", kSwordBlade},
};

struct PiecesRow {
  std::initializer_list<std::string_view> weapons;
  std::string_view head, handle;
};

// A weapon without a row here gets empty pieces, and ProjectileBreak then makes no head or handle.
const PiecesRow kPieces[] = {
    {{"sprite_weapon_stick"}, "stick_head", "stick_handle"},
    {{"sprite_weapon_pirate_sword"}, kSwordBlade, "sprite_scimitar_handle"},
    {{"sprite_pogo"}, kPogoHead, "pogo_handle"},
    {{"sprite_chainsaw", "sprite_chainsaw_swingable"}, kChainsawBlade, "sprite_chainsaw_handle"},
    {{"sprite_rig_axe"}, "sprite_axe_head", "sprite_axe_handle"},
    {{"sprite_vehicle_skateboard"}, "sprite_broken_skate1", "sprite_broken_skate2"},
    {{"sprite_weapon_baton"}, "baton_head", "baton_handle"},
    {{"sprite_weapon_hammer"}, "hammer_head", "hammer_handle"},
};

}  // namespace

bool PictureIsOneOf(eng::SpriteId sprite, std::initializer_list<std::string_view> names) {
  // Without this test, an item with no picture would match any name whose lookup also came back as
  // kNoSprite.
  if (sprite == eng::kNoSprite) return false;
  for (std::string_view name : names) {
    if (SpriteIfAny(name) == sprite) return true;
  }
  return false;
}

eng::SpriteId ProjectileStuckSprite(eng::SpriteId item) {
  for (const StuckRow& row : kStuck) {
    if (PictureIsOneOf(item, row.items)) return SpriteIfAny(row.stuck);
  }
  return eng::kNoSprite;
}

eng::SpriteId ProjectileUnstuckSprite(eng::SpriteId stuck) {
  for (const StuckRow& row : kStuck) {
    if (PictureIsOneOf(stuck, {row.stuck})) return SpriteIfAny(row.popsOut);
  }
  return eng::kNoSprite;
}

WeaponPieces WeaponPiecesFor(eng::SpriteId weapon) {
  for (const PiecesRow& row : kPieces) {
    if (PictureIsOneOf(weapon, row.weapons)) return {SpriteIfAny(row.head), SpriteIfAny(row.handle)};
  }
  return {};
}
