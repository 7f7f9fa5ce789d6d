#pragma once
#include <string>

#include "engine/game_api.h"

// Props of the menu screens that InterfaceClear removes.
class Logo : public eng::Instance {};
class PlayerLockInfo : public eng::Instance {};
class MobileButton : public eng::Instance {
 public:
  std::string mid;
};
