#pragma once

class Attack;
class Enemy;

// Whether the strike may hurt the enemy now: not dead, not guarding, neither a bounced hitter
// nor the very strike it took last, and not taken by a vehicle it rides (which may break, knock
// the rider back and use up the strike).
bool EnemyCanBeHitBy(Enemy& enemy, Attack& strike);
