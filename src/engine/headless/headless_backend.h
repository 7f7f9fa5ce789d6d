#pragma once
#include "engine/backend.h"
#include "engine/headless/headless_audio.h"
#include "engine/headless/headless_input.h"
#include "engine/headless/headless_platform.h"
#include "engine/headless/headless_renderer.h"
#include "engine/headless/virtual_clock.h"

namespace eng {

// No window and no sound: a virtual clock, scripted input, and a record of what was drawn and
// played. Draw handlers still run, so their calls can be checked.
class HeadlessBackend : public Backend {
 public:
  Renderer& renderer() override { return renderer_; }
  Audio& audio() override { return audio_; }
  InputSource& input() override { return input_; }
  Clock& clock() override { return clock_; }
  Window& window() override { return window_; }
  System& system() override { return system_; }

  HeadlessRenderer& display() { return renderer_; }
  const HeadlessRenderer& display() const { return renderer_; }
  HeadlessAudio& sounds() { return audio_; }
  const HeadlessAudio& sounds() const { return audio_; }
  HeadlessInput& script() { return input_; }
  VirtualClock& virtualClock() { return clock_; }
  HeadlessWindow& headlessWindow() { return window_; }
  HeadlessSystem& headlessSystem() { return system_; }

 private:
  HeadlessRenderer renderer_;
  HeadlessAudio audio_;
  HeadlessInput input_;
  VirtualClock clock_;
  HeadlessWindow window_;
  HeadlessSystem system_;
};

}  // namespace eng
