#pragma once

class Enemy;
class PlayerRig;

// Dresses an enemy by its kind id, once, right after it is made: a rig wolf's hit points,
// speeds, knock-back weight, looks, depth, routine and weapon; a few flags of three sprite-wolf
// kinds. False, changing nothing, for an enemy that takes no set-up (vehicles, the rocket).
// It does not look at `setup`: a caller that must dress only once tests that first.
bool EnemySetup(Enemy& enemy);
// Dresses a rig pig by the row of its kind id, as a rig wolf of that kind: speeds, looks,
// weapon and the speed bonus.
void RigPigSetup(PlayerRig& pig);
