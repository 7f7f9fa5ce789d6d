#pragma once
#include <initializer_list>
#include <string_view>

#include "engine/game_api.h"

// Which picture an item leaves stuck in a wolf, what pops out again, and how a weapon breaks.

// The stuck picture an item picture leaves in a wolf; none for most items.
eng::SpriteId ProjectileStuckSprite(eng::SpriteId item);
// The item that pops out of a wolf with that stuck picture; none for any other picture.
eng::SpriteId ProjectileUnstuckSprite(eng::SpriteId stuck);

// A weapon's two pieces: the head flies off, the handle stays in the hand.
struct WeaponPieces {
  eng::SpriteId head = eng::kNoSprite, handle = eng::kNoSprite;
};
// None for a weapon that does not break apart (shields, the fish, the purse ...).
WeaponPieces WeaponPiecesFor(eng::SpriteId weapon);

// Whether `sprite` is one of the named pictures.
bool PictureIsOneOf(eng::SpriteId sprite, std::initializer_list<std::string_view> names);
