#pragma once
#include <string>
#include <vector>

#include "engine/game_api.h"
#include "frontend/interface_props.h"

class Player;

// The outfit carousel of the main menu: one pig per outfit in a ring of 160 px slots; the pig in
// slot 4 is the centred one, and its outfit, when unlocked, becomes player 1's. Keys move the ring
// by whole slots, the wheel by 0.3 slot, a drag by its distance; a click brings a pig to the centre.
class SkinSelect : public eng::Instance {
 public:
  static constexpr int kCentreSlot = 4;
  static constexpr double kSlotWidth = 160;

  int playerId = 0;
  int selectedIndex = 0;  // catalogue position of the outfit worn when the carousel opened
  std::vector<eng::Ref<Player>> items;
  int delay = 30;  // frames before clicks on pigs are taken
  bool dragging = false, swiped = false;
  double xMouseStart = 0;

  void OnCreate() override;
  void OnFrame() override;
  void OnDrawEnd() override;
  void OnDraw() override {}

 private:
  // Slides every pig towards its slot; the left edge of slot 0.
  double SlideToSlots();
  // This frame's change of position from the wheel, the keys and a drag.
  double Turn();
  void Rotate(double change, double left);
  void Click();
};

// Makes the pig the selected one: it strikes upward; unlocked, its outfit becomes player 1's.
// With `push` every pig moves so that this one sits exactly in the centre slot.
void SkinItemSelect(Player& pig, bool push = true);
// The unlock panel over a centred locked pig: its progress ("120/250"), the stat's caption and
// icon, rising into view while the pig is centred and sinking away when it is not.
class PlayerLockInfo : public eng::Instance {
 public:
  // Takes its caption again one frame after a language load.
  static constexpr int kTimerCaption = 0;

  eng::Ref<Player> parent, updatedParent;
  int skinIndex = -1;
  bool drawLabel = false;
  std::string unlockText, stat, statText;
  eng::SpriteId iconSprite = eng::kNoSprite;
  int iconIndex = 1;
  int drawIn = 5;
  bool hide = false;
  double yGround = 0, yOffset = 0, alpha = 0;

  void OnCreate() override;
  void OnFrame() override;
  void OnTimer(int index) override;
  void OnDrawEnd() override;
  void OnDraw() override {}

 private:
  void Rebuild();
};
