/*
 * Turns the director's stored edge into x positions outside the room. Only the bare edge is
 * stored, never the offset, because StoredLeft compares for exact equality; the offset goes into
 * the returned value alone.
 */
#include "flow/spawn_sides.h"

#include "flow/spawn_control.h"

namespace {
double RoomWidth() { return eng::TheWorld().SceneWidth(); }
bool StoredLeft(const SpawnControl& director) { return director.lastSide == LeftSide(); }
// In a room 1280 wide, an offset of 50 turns -164 into -214 and 1444 into 1494.
double PushedOut(double edge, double offset) { return edge == LeftSide() ? edge - offset : edge + offset; }
}  // namespace

double LeftSide(double offset) { return -kSpawnEdgeMargin - offset; }
double RightSide(double offset) { return RoomWidth() + kSpawnEdgeMargin + offset; }

double RandomSide(SpawnControl& director, double offset) {
  director.lastSide = director.Roll(1) == 0 ? LeftSide() : RightSide();
  return PushedOut(director.lastSide, offset);
}

double OtherSide(SpawnControl& director, double offset) {
  director.lastSide = StoredLeft(director) ? RightSide() : LeftSide();
  return PushedOut(director.lastSide, offset);
}

// Only the left edge itself counts as left; any other stored value reads as the right.
double LastSide(const SpawnControl& director, double offset) {
  return StoredLeft(director) ? LeftSide(offset) : RightSide(offset);
}

double Side(double x) { return x > RoomWidth() / 2 ? RightSide() : LeftSide(); }
