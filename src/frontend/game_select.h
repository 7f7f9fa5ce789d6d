#pragma once
// Holds only what the menus need so far: the mode select offers the classic mode alone.
#include "frontend/menus.h"

// The mode select: shows the classic mode's title and starts it on Enter or Space (after 10
// frames) or a click or tap (after 30); back returns to the main screen.
class GameSelect : public Menu {
 public:
  static constexpr int kKeysAfter = 10, kPointerAfter = 30;

  MenuKind Kind() const override { return MenuKind::GameSelect; }
  void OnCreate() override;
  void OnFrame() override;
  void OnDrawScreen() override;
};
