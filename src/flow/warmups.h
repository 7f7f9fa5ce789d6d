#pragma once

class SpawnControl;

// The scripted opening of a fight: nine cycles (0 to 8), each sending a small group once the
// field is clear (in cycles 5 and 7 also once the tick has stalled long enough). From cycle 9 on
// the warm-up is over and the spawn table takes the field. Run as the director.

// The forest's gentle opening, and the one for players who have beaten 50 wolves.
void WarmupEasy(SpawnControl& director);
void WarmupMedium(SpawnControl& director);
void WarmupCityMedium(SpawnControl& director);
// True while a cycle (0 to 8) is current.
bool WarmUpPirates(SpawnControl& director);

inline constexpr int kWarmupCycles = 9;
