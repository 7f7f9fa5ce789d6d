#pragma once
#include <string>

#include "frontend/menu_item.h"

class Menu;

// Shows the chosen option's picture between two arrows; a left click on its left half steps back.
class MenuImageSelect : public MenuItem {
 public:
  double arrowBounce = 1;  // the arrows' scale

  // Takes its size from its own picture; call once the picture is set.
  void TakePicture(eng::SpriteId picture);
  bool PointerOver(double px, double py) const override;
  void OnDrawEnd() override;

 protected:
  void Measure() override { midx = x; }
};

// A picture selector at the screen's position, appended to its items.
MenuImageSelect& MenuImageSelectAdd(Menu& screen, const std::string& id, eng::SpriteId picture);

// An item that follows the pig (128 px above it) and draws as a plain item; nothing makes one.
class MobileSkinSelect : public MenuItem {
 public:
  void OnFrame() override;
};
