#pragma once

class Attack;
class Enemy;
class EnemyWolf;

// Knocks an enemy back by a swung weapon or a vehicle, by the strike's power, side, swing
// direction and age. The speeds follow the jointed model (vertical speed counts down) on
// every enemy. False when the enemy is ignorable (already flung with no hit points left).
bool EnemyKnockback(Enemy& enemy, const Attack& strike);
// The same toward `side` (1 right, -1 left) in place of the strike's own side, which stays as it was.
bool EnemyKnockbackToward(Enemy& enemy, const Attack& strike, int side);
// A plain knock-back by given speeds (jointed sense: negative v rises): off the ground line
// at once, lifted by v.
void RigKnockback(EnemyWolf& wolf, double h, double v);
