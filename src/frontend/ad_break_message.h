#pragma once
#include <string>

#include "core/state_hash.h"
#include "engine/game_api.h"

// The ad-break pause's message: a press asks for the interstitial and goes on to the scene the
// break leads to. Where the platform asks for a confirmation (iOS, fake mobile), the first press
// shows a thank-you text instead and only a press after it goes on.
class Message : public eng::Instance, public HashedState {
 public:
  static constexpr int kTimerUpperCase = 0, kTimerThanks = 1;
  static constexpr int kThanksDelay = 10;

  std::string text;
  bool center = true;
  bool confirm = false, confirmed = false;
  bool popup = true;  // the interstitial is still to be asked for

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void OnDraw() override;
  void HashState(StateHasher& h) const override;
};

// The three ad-break texts, in the order the ad-break scene picks from.
inline constexpr const char* kAdBreakTexts[] = {"Piglet needs some rest!", "Ads feed piglets!",
                                                "Back after this short break!"};

// The ad-break scene's message with the text of that number (wrapped into range).
Message& AdBreakMessageCreate(int textNumber);
