#pragma once
// Holds only what start-up and the menu framework need so far.
#include <string>

#include "engine/game_api.h"
#include "frontend/menu_item.h"

// The touch button: an item in no screen's list that anchors itself to the view.
class MobileButton : public MenuItem {
 public:
  // Chooses its icon and target size again from its `mid`.
  static constexpr int kTimerRestyle = 0;

  double baseScale = 1, targetScale = 1;
  bool PlacedByLayout() const override { return false; }
};

// The button attached under a picture choice (the ad unlock of a locked outfit).
class BuyButton : public MobileButton {};
