#pragma once
// Holds only what the pig needs so far: the ball game's side of a pig's death.

class Player;

// The other pig scores unless it is dead too.
void BallPlayerDies(Player& pig);
