#pragma once

class EnemyWolf;
class PlayerStrike;

// A pig's strike touching a sprite wolf: a living wolf that is not clinging to the pig takes it
// unless it took the same code in the last 10 frames; the strike is used up.
void PlayerStrikeHitsWolf(PlayerStrike& strike, EnemyWolf& wolf);
