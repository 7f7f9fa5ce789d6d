#pragma once
#include <chrono>
#include <functional>
#include <initializer_list>
#include <thread>
#include <vector>

#include "engine/async.h"

namespace test_support {

// Collects the events of some async sources frame by frame, the way the world polls them.
class PollLoop {
 public:
  PollLoop(std::initializer_list<eng::AsyncSource*> sources) : sources_(sources) {}

  void Frame() {
    for (eng::AsyncSource* source : sources_) source->Poll(queue_);
    for (eng::AsyncEvent& event : queue_.Drain()) events_.push_back(std::move(event));
  }

  // Runs frames (with a short sleep between them) until `done` holds or the cap is reached.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Runs a fixed number of frames, for checking that nothing (more) arrives.
  void RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::vector<eng::AsyncEvent>& events() { return events_; }

 private:
  std::vector<eng::AsyncSource*> sources_;
  eng::AsyncQueue queue_;
  std::vector<eng::AsyncEvent> events_;
};

}  // namespace test_support
