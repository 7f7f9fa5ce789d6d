#pragma once

class Spawner;

// The hundred-wolves run: a hundred planned wolves in twenty-one stages, ended won by a game
// over once the last of them is beaten. On the ship the kinds are pirate kinds.
void PigVs100SpawnList(Spawner& s);
// Four wolves from x 0, one at a time; no end entry.
void TimeAttackSpawnList(Spawner& s);
