#pragma once

class BodyCore;
class BodyHead;
class EnemyWolf;
class PlayerStrike;

// A pig's strike touching a sprite wolf: a living wolf that is not clinging to the pig takes it
// unless it took the same code in the last 10 frames; the strike is used up.
// A rig wolf is left to the two rules below.
void PlayerStrikeHitsWolf(PlayerStrike& strike, EnemyWolf& wolf);
// A pig's strike touching a rig wolf's head or body: taken when the body admits it, as a head
// hit from the head; the body remembers the code and the strike. Used up after `maxHits` hits.
void PlayerStrikeHitsRigHead(PlayerStrike& strike, BodyHead& head);
void PlayerStrikeHitsRigBody(PlayerStrike& strike, BodyCore& body);
