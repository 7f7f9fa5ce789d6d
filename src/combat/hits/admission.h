#pragma once

class Attack;
class Enemy;

// Whether the strike may hurt the enemy now: not dead, not guarding, and neither a bounced
// hitter nor the very strike it took last.
bool EnemyCanBeHitBy(const Enemy& enemy, const Attack& strike);
