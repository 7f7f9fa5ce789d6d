#pragma once

class RigBody;

// Poses set every part of a jointed body at once.
void RigWalk(RigBody& body);
// Also sets the act "idle".
void RigIdle(RigBody& body);
// Also gives the body the vertical speed and moves it by half of it at once.
void RigJump(RigBody& body, double speed);
void RigLand(RigBody& body);

// Drops the hands' targeted move without reporting it.
void RigCancelHandMoves(RigBody& body);
// True unless the hands are in the middle of a windup or a swing.
bool ShouldResetToWalk(const RigBody& body);
void SwitchToAct(RigBody& body, const char* act, int wait = 0);
