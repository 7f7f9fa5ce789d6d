#pragma once
#include <cstdint>

namespace eng {

class World;

// Runs the world at its target rate (World::SetTargetFps, which game code may change between
// frames) on the backend's clock. A late frame is not made up for without limit: after a few
// frames' worth of lag the schedule jumps to now.
class LoopRunner {
 public:
  static constexpr int kMaxCatchUpFrames = 3;

  explicit LoopRunner(World& world) : world_(world) {}

  // Runs until the game ends, or `maxFrames` frames when it is not negative. Returns frames run.
  long long Run(long long maxFrames = -1);

 private:
  World& world_;
};

}  // namespace eng
