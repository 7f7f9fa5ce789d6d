#pragma once
#include <string>

class BodyLegs;

// Starts a sweep of limb 1 or 2 toward `angle` at `speed` degrees a frame; direction 1 or -1
// forces the sense, 0 takes the shorter turn. The length is measured to the angle as given, so
// a negative or large angle sweeps further than the shortest arc (the weapon table relies on
// it). It starts no targeted move by itself.
void MoveHandToAngle(BodyLegs& pair, int limb, double angle, double speed, int direction);

// A limb pair's targeted move has ended: the name is recorded on the body, a finished windup
// starts the swing, a finished swing clears the hitboxes and sends the body thinking.
void MoveEnded(BodyLegs& pair, std::string name);
