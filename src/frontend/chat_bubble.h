#pragma once
// Holds only what start-up needs so far.
#include <string>

#include "engine/game_api.h"

// A speech bubble above a fighter.
class ChatBubble : public eng::Instance {
 public:
  std::string text;
  void OnDraw() override {}
};
