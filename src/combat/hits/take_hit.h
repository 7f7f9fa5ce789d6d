#pragma once

class EnemyWolf;
struct Blow;

// A blow on a sprite wolf: damage by strike code, blood and burst, the kill with its
// bookkeeping, or the fling of the code's row; then what it sheds whether alive or not.
// A jointed body is handed to EnemyTakesCoreHit and nothing else happens here.
void EnemyTakesHit(EnemyWolf& wolf, const Blow& blow);
// The kill of a wolf of either model by a blow from side s: its bookkeeping, its fall, the
// beheading by an air kick or an uppercut where `mayBehead`, the kill statistics, the explosion.
void KillByBlow(EnemyWolf& wolf, const Blow& blow, int side, bool mayBehead);
