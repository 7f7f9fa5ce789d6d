#pragma once
#include <vector>

#include "frontend/menu_image_select.h"

// The outfit picker of the start-game screen: the chosen outfit's face between its neighbours'
// faces, on a backing and under a frame, with arrows and the padlock of a locked outfit.
class MenuSkinSelect : public MenuImageSelect {
 public:
  eng::SpriteId spriteNext = eng::kNoSprite, spritePrev = eng::kNoSprite;
  std::vector<eng::SpriteId> loadedFaces;  // faces of folder outfits, loaded for this picker

  void OnCreate() override;
  void OnChoiceSelected() override;
  void OnDrawEnd() override;
  void OnCleanUp() override;
};

// The picker for a player slot: one option per outfit with a face, the slot's outfit chosen.
MenuSkinSelect& MenuSkinSelectAdd(Menu& screen, int slot);
