#pragma once

class BodyCore;
struct Blow;

// A blow on a rig wolf: armour, damage by strike code, the kill, the knock-back row with its
// stun, the weapon a dead wolf drops, the bruised face and a stuck item popping out. The side
// is the strike's own. A head hit wears the armour one point more.
void EnemyTakesCoreHit(BodyCore& body, const Blow& blow, bool headHit = false);
