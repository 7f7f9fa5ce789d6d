#pragma once
#include <string>
#include <vector>

#include "core/state_hash.h"
#include "engine/game_api.h"

class MobileButton;

// Base of sliding interface elements: edges from its place, a jitter that counts down, and two
// counters that show or hide it (nothing in the game arms them).
class UiElement : public eng::Instance, public HashedState {
 public:
  std::string ID = "none";
  double width = 128, height = 128;
  double left = 0, right = 0, top = 0, bottom = 0;
  int shake = 0;
  bool hide = false;
  int appearIn = 0, hideIn = 0;
  double pop = 0;  // the bump with which it comes into view

  void OnEndFrame() override;
  void HashState(StateHasher& h) const override;
};

// A panel that slides up over everything, with a title, a text and two rows of touch buttons,
// jolts when it lands, and slides back down when hidden.
class MenuPopup : public UiElement {
 public:
  static constexpr double kDepth = -999999;
  MenuPopup();

  std::string title, info;
  std::vector<eng::Ref<MobileButton>> items, subItems;
  double itemWidth = 128, itemSpacing = 30, yItemOff = 0;
  bool inPosition = false;
  double yOff = 0, yOffHide = 0, bgAlpha = 0;

  void OnCreate() override;
  void OnEndFrame() override;
  void OnDraw() override {}
  void OnDrawEnd() override;
  void OnDestroy() override;
  void HashState(StateHasher& h) const override;
  void Hide() { hide = true; }

 private:
  void PlaceRow(std::vector<eng::Ref<MobileButton>>& row, double rowY, double rowDepth);
};

// Disables every menu item and asks whether to leave the game.
MenuPopup& MenuShowExitPopup();
