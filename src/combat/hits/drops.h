#pragma once

class Enemy;
class BodyCore;
class EnemyWolf;

// x where a shed item starts: `near` px from the pig on `side` while the wolf is within 144 px
// of it, else at the wolf. Items leave straight up from there.
double DropSpotX(const Enemy& wolf, int side, double near = 78);
// The side of the pig that the wolf is on: +1 right of it, -1 left.
int SideTowardWolf(const Enemy& wolf);
// Knocks a worn hat off as a flying item. False when a rig wolf keeps it (armour left, or a
// kind whose hat stays on).
bool DropHat(EnemyWolf& wolf);
// A dead rig wolf drops its front hand's weapon beside the pig on the side of the blow; the
// back hand keeps its own.
void DropWeapon(BodyCore& body, int side);
// A sideways blow knocks out the axe the wolf carries; any stuck item goes without a drop.
void DropCarriedAxe(EnemyWolf& wolf, int side);
// An item stuck in the wolf pops out, straight up.
void PopStuckItem(EnemyWolf& wolf, int side);
// Beheads the wolf; its head flies off in `direction` (0, 180 or 90 degrees).
void EnemyPopHead(EnemyWolf& wolf, double direction);
// Blows the wolf into pieces, its head flying up; nothing in family-safe mode.
void EnemyExplode(EnemyWolf& wolf);
