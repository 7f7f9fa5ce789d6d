#pragma once

class Enemy;

// A kill while the pig lives: the fight's and the session's counts, and the HUD's icon pops.
void AddKill();
// Counts the killed enemy once more under its kind, for the kinds that have a statistic.
void EnemyWasKilled(const Enemy& enemy);
