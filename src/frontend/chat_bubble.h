#pragma once
#include <string>

#include "core/state_hash.h"
#include "engine/game_api.h"

// A white speech bubble over a fighter; it grows in, follows its owner's head and shrinks away.
class ChatBubble : public eng::Instance, public HashedState {
 public:
  static constexpr int kTimerShow = 0;
  static constexpr int kForever = -1;  // a duration that waits to be hidden
  ChatBubble();

  eng::Ref<eng::Instance> owner;
  std::string text;
  bool hide = false;
  int duration = 240, minDuration = 120;
  double scale = 0.1, scaleMax = 0.45, padd = 8, dist = 64;
  double width = 0, height = 0, halfHeight = 0;

  void OnTimer(int index) override;
  void OnEndFrame() override;
  void OnDraw() override {}
  void OnDrawEnd() override;
  void HashState(StateHasher& h) const override;
};

// Hides the owner's older bubbles and opens a new one `distance` px above it; null without an owner.
ChatBubble* Chat(eng::Instance* owner, const std::string& message, double distance = 0);
