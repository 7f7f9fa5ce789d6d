#pragma once
#include <memory>

#include "engine/backend.h"
#include "engine/input.h"

namespace eng {

// Keyboard, mouse, touch and gamepads from SDL's event queue. Pads may come and go at any
// time; each takes the first free of the four slots and keeps it until it is unplugged.
class SdlInput final : public InputSource {
 public:
  SdlInput();
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void Poll(InputSnapshot& out) override;
  void SetPadDeadZone(int pad, float deadZone) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
