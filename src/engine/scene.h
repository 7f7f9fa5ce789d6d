#pragma once
#include <functional>
#include <string>

#include "engine/backend.h"

namespace eng {

class World;

// A named scene: its size, the view it starts with, the clear colour and its creation code.
// A size or view size of 0 takes the world's default scene size.
struct Scene {
  std::string name;
  std::function<void(World&)> create;
  float width = 0, height = 0;
  View view{0, 0, 0, 0};
  Color background = kBlack;
};

}  // namespace eng
