#pragma once

namespace eng {
class Instance;
}
class Player;

// One hit on the pig from `hitter` (its position aims the blood): a hit point less and safe
// frames, or death at 0; a pig in its safe frames takes nothing, a dead one only bleeds.
void PlayerTakesHit(Player& pig, const eng::Instance& hitter);
// The pig dies, once: the fight ends, or in the ball game the other pig scores.
void PlayerDies(Player& pig);
// Takes the menus down and, for a dead pig, brings it back with 5 hit points.
void PlayerRevive(Player& pig);
// Whether a revival may be offered now.
bool PlayerCanBeRevived();

void SetHp(Player& pig, double value);
// True while the new hit points are above 0.
bool ChangeHp(Player& pig, double change);
