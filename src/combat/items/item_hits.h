#pragma once

class Enemy;
class EnemyWolf;
class Item;
class PogoStick;
class ProjectileAxe;

// What items do when they reach wolves and other items, and how weapons break.

// A flying item reaches a wolf (a jointed wolf's body for its parts): a safe or catchable item
// hurts it and sticks, bounces or is used up; any item hurts a hugging wolf on or thrown by the pig.
void ProjectileHitsEnemy(Item& item, EnemyWolf& wolf);
// A swung weapon reaches a wolf: one hit per wolf per swing, a knock-back alive or dead, and the
// weapon breaks at the end of the next frame.
void WeaponHitsEnemy(PogoStick& weapon, EnemyWolf& wolf);
// A held, damaging weapon bats a flying item back; behind the pig only within 96 px unless it
// flips. False when the item was out of reach.
bool WeaponHitsProjectile(PogoStick& weapon, ProjectileAxe& item);
// The weapon breaks at the end of the frame after this one.
void ProjectileShouldBreak(Item& weapon);
// Breaks the weapon in its owner's hands: the head flies off, the handle stays (not in the ball
// game). True when it split.
bool ProjectileBreak(Item& weapon);
// Leaves the item's stuck picture in the wolf; nothing in family-safe display.
void StickProjectile(Enemy& wolf, const Item& item);
