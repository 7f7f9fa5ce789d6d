#pragma once
// Holds only what start-up needs so far.
#include <string>

#include "engine/game_api.h"

// Props of the menu screens that InterfaceClear removes.
class Logo : public eng::Instance {};
class PlayerLockInfo : public eng::Instance {
 public:
  // Takes its caption again one frame after a language load.
  static constexpr int kTimerCaption = 0;
};
class MobileButton : public eng::Instance {
 public:
  std::string mid;
};
