#pragma once

class SpawnControl;

// The first fight's practice: twelve sets of balloons around the pig, each asking for one kind
// of strike, then an axe to catch, the seconds the balloons took, and the level's own waves.
// It runs on the director's tutorial timer, each time the timer runs out.
inline constexpr int kTutorialSets = 12;

// Waits while a balloon stands; otherwise makes the next set, or ends the tutorial after the last.
void TutorialStep(SpawnControl& director);
