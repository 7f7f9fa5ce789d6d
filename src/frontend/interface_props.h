#pragma once
#include <string>

#include "core/state_hash.h"
#include "engine/game_api.h"
#include "frontend/menu_item.h"

// The touch button: an icon over a disc, in no screen's list, anchored to an edge or the centre
// of the view; it slides in when it appears and back out when it is dismissed.
class MobileButton : public MenuItem, public HashedState {
 public:
  static constexpr int kTimerIcon = 0, kTimerEnterPress = 1;
  MobileButton();

  // A frame of `iconSource` (-1 none); a plain item's icon is a picture of its own.
  int icon = -1;
  bool bg = true;  // the button's own picture (its disc) under the icon
  eng::SpriteId iconSource = eng::kNoSprite;
  double iconScale = 1;
  eng::Color iconBlend = eng::kWhite;
  bool showTitle = false, textOnly = false;
  bool draw = true;  // false: someone else draws it (the HUD its pause button)
  double baseScale = 0.1, targetScale = 0.9, scaleInc = 0.1, bounceScale = 0.05;
  bool bounce = false;
  int wait = 5;  // frames before the frame update starts
  bool activateWithEnter = false, ignore = false;
  bool hooked = false;
  int hhook = 1, vhook = 0;  // 0 left / top, 1 centre / middle, 2 right / bottom edge of the view
  double xoffa = 0, yoffa = 0, xoffb = 0, yoffb = 0, xoff = 0, yoff = 0, txoff = 0, tyoff = 0;
  double lerpSpd = 0.15;
  double hx = 0, hy = 0;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void OnEndFrame() override;
  void OnDrawEnd() override;
  void HashState(StateHasher& h) const override;
  bool PointerOver(double px, double py) const override;
  bool PlacedByLayout() const override { return false; }

 protected:
  void ApplyIcon();
  void DrawButton();
};

// The ad-unlock button over a locked outfit: it follows its parent and shows while that is the
// selected locked preview.
class BuyButton : public MobileButton {
 public:
  // What it hovers over: a carousel pig or a menu item (a plain item's parent is an item only).
  eng::Ref<eng::Instance> parent;
  double offset = 154;

  void OnCreate() override;
  void OnFrame() override;
  void OnDrawEnd() override;
};

// Anchors the button to the view without a slide.
void UiSetupHook(MobileButton& button, int hhook, double xoff, int vhook, double yoff);
// Anchors the button and slides it from the start to the end offsets, after `delay` frames.
void UiSetupEntryAnim(MobileButton& button, int hhook, double xStart, double xEnd, int vhook, double yStart,
                      double yEnd, int delay = 0, double speed = 0.15);
// Places an anchored button for this frame; false while it is delayed.
bool UiHookAlign(MobileButton& button);
// Every button `from` becomes `to` (with the content id for an ad unlock), pops and takes its new
// icon and size.
void MobileButtonTransform(const std::string& from, const std::string& to, const std::string& cid = "");

// The touch sets "menuMain", "menuPause" and "menuGameOver" of a screen, with the toolbar (all
// but "menuGameOver"); any other name makes the toolbar alone.
void CreateMobileUI(const std::string& set, Menu* screen);
// How far below the view's top the toolbar at the top right reaches, its discs at rest.
double ToolbarReach();
// The toolbar stands `room` further in from the right edge (0: where it belongs), sliding there.
void ToolbarMakeRoom(double room);
