#pragma once

class SpawnControl;

// The level's spawn table once the warm-up is over: from this tick's counts, rolls and the
// spawn count, which slots to fill and on which side. One rule set; the levels differ only in
// a few heavy spawns (the forest sends grannies where the others send runners) and the ship's
// parrot. Run as the director, below the cap.
void ForestSpawnTable(SpawnControl& director);
void CitySpawnTable(SpawnControl& director);
void ShipSpawnTable(SpawnControl& director);
