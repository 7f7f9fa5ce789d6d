#pragma once

// Bursts of the shared particle types in set patterns. A burst sets the direction range it
// wants on the type, and the type keeps it for later bursts.

// A fan of blood into the main system between `angle` and `angle + range * side` degrees,
// mirrored for side -1. Type -1 is the blood type in use.
void SplatBloodParticles(double x, double y, int side, double angle, double range, int count, int type = -1);
// Dust where a body lands on its own ground line, with two trails running outward.
void LandingDust(double x, double groundLine);
// Dust at the arena's ground line under x, with two shorter-stepping trails.
void LandingDustDir(double x);
// Dust trails and the level's foreground drop for a body falling in front of the scenery;
// nothing on a level without a foreground drop.
void DropLeaves(double x);
// An explosion with a camera shake, only near the view.
void MakeBoom(double x, double y, int generations, int children);

// Single particles in evenly spaced exact directions; a count below 1 emits nothing.
void PartCircle(int system, double x, double y, int type, int count);  // from a random start
void PartCircleTop(int system, double x, double y, int type, int count);
void PartCircleBottom(int system, double x, double y, int type, int count);
// From `from` counter-clockwise in steps of |to - from| / count; with an offset each particle
// starts that far out along its direction.
void PartRange(int system, double x, double y, int type, double from, double to, int count, double offset);
// `count` particles of the type, each in a random direction between `from` and `to` degrees.
void EmitToward(int system, int type, double x, double y, double from, double to, int count);
