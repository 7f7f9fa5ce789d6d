#pragma once

class SpawnControl;

// The two spawn edges just outside the room, and the director's stored edge, so that a wave can
// alternate sides or put a second enemy behind the first. An offset pushes a position further
// out.
inline constexpr double kSpawnEdgeMargin = 164;

double LeftSide(double offset = 0);
double RightSide(double offset = 0);
// Either edge with equal chance; stored.
double RandomSide(SpawnControl& director, double offset = 0);
// The edge that is not stored; stored.
double OtherSide(SpawnControl& director, double offset = 0);
// The stored edge; stores nothing.
double LastSide(const SpawnControl& director, double offset = 0);
// The edge on the side of x; exactly half the room counts as left.
double Side(double x);
