#pragma once

class Player;

// A pig's death in the ball game: the other pig scores, unless it is dead too or missing.
void BallPlayerDies(Player& pig);
