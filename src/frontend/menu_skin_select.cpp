/*
 * Shows one player's outfit choice as a row of three faces and keeps the neighbours in step with
 * the selection. MenuSkinSelectAdd fills the option list, selects the slot's outfit and calls
 * OnChoiceSelected, which works out the faces to the left and right. OnDrawEnd draws from those
 * stored sprites. Faces loaded from files belong to the picker and are freed in OnCleanUp.
 */
#include "frontend/menu_skin_select.h"

#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "engine/sprite_files.h"
#include "frontend/menus.h"
#include "frontend/skins.h"

namespace {
// Gives kNoSprite when the alias leads to no registered sprite, so callers never keep a dangling
// id.
eng::SpriteId Alias(int number) {
  const eng::SpriteRegistry& sprites = eng::TheWorld().sprites();
  const eng::SpriteId id = sprites.FindAlias(number);
  return sprites.Get(id) ? id : eng::kNoSprite;
}
}  // namespace

void MenuSkinSelect::OnCreate() {
  // The base runs first so that the sizes below replace whatever it sets.
  MenuImageSelect::OnCreate();
  width = 192;
  height = 96;
  xfix = 96;
  yfix = 53;
  marginbot = 10;
  splitSides = true;
  arrowBounce = 1;
  spriteNext = Alias(8);
  spritePrev = Alias(279);
}

void MenuSkinSelect::OnChoiceSelected() {
  if (!optionList || optionList->empty()) return;
  const int count = static_cast<int>(optionList->size());
  // A negative option means nothing is chosen and counts as the first. With 5 options at index 0,
  // next is 1 and previous is (0 + 5 - 1) % 5 = 4. Adding count matters because -1 % 5 is -1 in
  // C++. With one option both neighbours are that option.
  const int at = option < 0 ? 0 : option;
  spriteNext = (*optionList)[static_cast<std::size_t>((at + 1) % count)].image;
  spritePrev = (*optionList)[static_cast<std::size_t>((at + count - 1) % count)].image;
}

void MenuSkinSelect::OnDrawEnd() {
  // Set even while hidden: Layout copies it into visible, so an item that waited to be visible
  // first would never appear.
  calculated = true;
  if (!visible) return;
  // Drawn from back to front: backing, half-size neighbours, chosen face, then the frame over
  // them.
  eng::DrawSprite(SpriteIfAny("sprite_skin_item_bg"), 0, x, y);
  eng::DrawSpriteExt(spritePrev, 0, x - 64, y + 20, 0.5, 0.5, 0, eng::kWhite, 0.9);
  eng::DrawSpriteExt(spriteNext, 0, x + 64, y + 20, 0.5, 0.5, 0, eng::kWhite, 0.9);
  eng::DrawSprite(sprite, static_cast<int>(frame), x, y);
  eng::DrawSprite(SpriteIfAny("sprite_skin_item_fg"), 0, x, y);
  const Config* config = ConfigInstance();
  double alpha = 0.5;
  if (active) {
    alpha = 1;
    // Only the active picker pulses; sin01 at 0.5 gives a scale of 1.05. When it loses the mark,
    // the last scale stays.
    arrowBounce = 1 + 0.1 * (config ? config->sin01 : 0);
  }
  const eng::SpriteId arrow = Alias(236);
  eng::DrawSpriteExt(arrow, 0, x + 84, y, arrowBounce, arrowBounce, 0, eng::kWhite, alpha);
  // The negative horizontal scale mirrors the same arrow for the left side.
  eng::DrawSpriteExt(arrow, 0, x - 84, y, -arrowBounce, arrowBounce, 0, eng::kWhite, alpha);
  if (locked) eng::DrawSprite(SpriteIfAny("sprite_lock"), 0, x, y);
}

void MenuSkinSelect::OnCleanUp() {
  for (eng::SpriteId face : loadedFaces) eng::SpriteDelete(face);
  loadedFaces.clear();
}

MenuSkinSelect& MenuSkinSelectAdd(Menu& screen, int slot) {
  MenuSkinSelect& item = eng::Create<MenuSkinSelect>(screen.x, screen.y);
  item.mid = "skinSelect";
  item.value = slot;
  item.menu = screen;
  for (const SkinRecord& skin : global.skins) {
    const eng::SpriteId face = SkinFaceOrNone(skin.face);
    if (face == eng::kNoSprite) continue;  // pickers skip outfits without a face
    // Only a face with a file path is recorded for deletion; the others are not this picker's to
    // free.
    if (!skin.face.path.empty()) item.loadedFaces.push_back(face);
    MenuItemAddOption(item, MenuCreateImageOption(skin.id, skin.name, skin.id, face, 0, SkinIsLocked(skin.id),
                                                  skin.lock));
  }
  const Config* config = ConfigInstance();
  MenuItemSelect(item, config ? config->skins[static_cast<std::size_t>(slot == 1 ? 1 : 0)] : "default");
  // Called once the options and the choice are in place, since the neighbours depend on both.
  item.OnChoiceSelected();
  screen.items.emplace_back(item);
  return item;
}
