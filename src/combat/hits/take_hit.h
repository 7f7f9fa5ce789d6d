#pragma once

class EnemyWolf;
struct Blow;

// A blow on a sprite wolf: damage by strike code, blood and burst, the kill with its
// bookkeeping, or the fling of the code's row; then what it sheds whether alive or not.
void EnemyTakesHit(EnemyWolf& wolf, const Blow& blow);
