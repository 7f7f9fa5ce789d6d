#pragma once
#include <vector>

#include "engine/game_api.h"

// One splat on the ground. A slot is free once its alpha is 0.1 or less.
struct DecalSlot {
  double x = -1, y = -1;
  int frame = -1;       // frame of the splat picture
  double scale = 0.1;   // grows to 1 when laid small
  int hold = 0;         // frames left at full alpha
  double alpha = 0;

  bool Free() const;
  // One frame of ageing: grow in, then hold, then fade.
  void Age();
};

// The blood on the ground of one fight: draws and ages every slot, lying under the fighters.
// The slots start with one free one and only ever grow; free ones are reused in order.
class Decals : public eng::Instance {
 public:
  Decals() { depth = 95; }
  std::vector<DecalSlot> slots{DecalSlot{}};

  void OnCreate() override;
  void OnDraw() override;
};

// Lays a splat at (x, y) unless x lies in one of the camera's dead zones or the scene has no
// decal object. Frame -1 picks one of the six at random.
void AddBloodDecal(double x, double y, int frame = -1);
