#pragma once

class Attack;
class Enemy;

// Knocks an enemy back by a swung weapon or a vehicle, by the strike's power, side, swing
// direction and age. The speeds follow the jointed model (vertical speed counts down) on
// every enemy. False when the enemy is ignorable (already flung with no hit points left).
bool EnemyKnockback(Enemy& enemy, const Attack& strike);
