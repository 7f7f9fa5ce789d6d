#pragma once
#include "support/menu_fixture.h"

namespace test {

// The menus of the desktop edition, with the game's own pictures (their masks place the
// pointer's hits), on the start scene with the first menu gone.
class DesktopMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    booted::LoadSprites(sim);
    booted::Boot(sim, kRoomStart, {0}, sim::Edition("default"));
    sim.Step(6);
    MenuHideAll();
    sim.Step();
  }
};

}  // namespace test
