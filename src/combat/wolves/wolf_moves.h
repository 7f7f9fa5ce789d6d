#pragma once

class EnemyWolf;

// One frame toward the pig, or the start of the throw. True while the wolf is busy (hit,
// moving or throwing), false when it should bite. The wolf must have a pig.
bool WolfMoveToPlayer(EnemyWolf& wolf);
// After the move: turns to the pig, sets tilt and frame, and lets go of the axe at the end of
// the throw. The wolf must have a pig.
void WolfPrepareToDraw(EnemyWolf& wolf);
// One frame of a pogo wolf hopping on its stick (vertical speed counts down here).
void WolfPogoToPlayer(EnemyWolf& wolf, double baseJumpSpeed, double attackJumpSpeed);
// One frame of a free hugging wolf hopping, and its leap at the pig (vertical speed counts down).
void WolfRatToPlayer(EnemyWolf& wolf, bool wantsToAttack, double baseJumpSpeed, double attackJumpSpeed);
