#pragma once

class SpawnControl;

// The roles the warm-ups and the spawn tables fill; each slot picks the current level's enemy
// for its role, spawns it at x and keeps the director's marks. Run as the director.
void SpawnRunner(SpawnControl& director, double x);
void SpawnWalker(SpawnControl& director, double x);
void SpawnPogo(SpawnControl& director, double x);
void SpawnRat(SpawnControl& director, double x);
void SpawnFlyer(SpawnControl& director, double x);
void SpawnGrannyWolf(SpawnControl& director, double x);
void SpawnChainsawWolf(SpawnControl& director, double x);
