#pragma once

class Player;

// Chooses and makes the pig's strike toward `side` (-1 left, 1 right) with vertical sense
// `vdir` (-1 up, 0 none, 1 down). False when the strike gap refused it: the pose, facing and
// stance reset have changed, but no hitbox was made.
bool PlayerDoStrike(Player& pig, int side, int vdir);
