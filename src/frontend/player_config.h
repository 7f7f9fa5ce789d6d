#pragma once
#include "engine/game_api.h"

// The developer pose sheet of RoomConfig.
class PlayerConfig : public eng::Instance {
 public:
  void OnDraw() override {}
};
