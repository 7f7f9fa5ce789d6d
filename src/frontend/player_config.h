#pragma once
// Holds only what start-up needs so far.
#include "engine/game_api.h"

// The developer pose sheet of RoomConfig.
class PlayerConfig : public eng::Instance {
 public:
  void OnDraw() override {}
};
