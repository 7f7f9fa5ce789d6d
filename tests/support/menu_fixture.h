#pragma once
// A booted game on its start scene with the first menu removed, and a screen the test builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/sound.h"
#include "frontend/menus.h"
#include "support/booted_game.h"

namespace test {

// A screen of the outfit-file kind: its table has no row for the ids these tests use, so a
// dispatch shows only as its log line and the moved choice.
class TestScreen : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::SkinsMenu; }
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    booted::Boot(sim, kRoomStart, {0});  // a pad in slot 0 from the start
    sim.Step(6);
    MenuHideAll();
    sim.Step();
  }

  // A screen past its key delay, with the items `build` adds.
  template <class Build>
  TestScreen& Screen(Build build) {
    TestScreen& screen = eng::Create<TestScreen>(0, 0);
    build(screen);
    screen.ItemsDone();
    sim.Step(Menu::kKeyDelay + 1);
    return screen;
  }

  // Presses the keys together for one frame; the sounds and log lines of that frame only.
  void PressKeys(const std::vector<int>& keys) {
    for (int k : keys) sim.Press(k);
    MarkFrame();
    sim.Step();
    for (int k : keys) sim.Release(k);
    sim.Step();
  }
  // Puts the pointer over a scene point (the window shows the view, same shape).
  void PointAt(double sceneX, double sceneY) {
    const eng::View& view = eng::SceneView();
    eng::Window& window = sim.world().backend().window();
    sim.MoveMouse(static_cast<float>((sceneX - view.x) / view.w * window.Width()),
                  static_cast<float>((sceneY - view.y) / view.h * window.Height()));
  }
  void MarkFrame() {
    soundsBefore = sim.sounds().size();
    logBefore = sim.logLines().size();
  }
  bool PlayedSince(eng::SoundId sound) const {
    for (std::size_t i = soundsBefore; i < sim.sounds().size(); ++i)
      if (sim.sounds()[i].type == eng::SoundEvent::Type::Play && sim.sounds()[i].sound == sound) return true;
    return false;
  }
  // The item ids dispatched since the mark, in order.
  std::string ToggledSince() const {
    std::string toggled;
    for (std::size_t i = logBefore; i < sim.logLines().size(); ++i) {
      const std::string& line = sim.logLines()[i];
      const std::size_t at = line.find("TOGGLE: ");
      if (at != std::string::npos) toggled += (toggled.empty() ? "" : ",") + line.substr(at + 8);
    }
    return toggled;
  }

  sim::GameSim sim;
  std::size_t soundsBefore = 0, logBefore = 0;
};

}  // namespace test
