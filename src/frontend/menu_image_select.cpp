/*
 * Draws a menu item as a picture with an arrow on each side and handles its size and pointer area.
 * Unlike a plain text item, everything here is measured from the centre: x is the middle of the
 * picture, and also the line where a left click changes from stepping back to stepping on.
 */
#include "frontend/menu_image_select.h"

#include "combat/pig/player.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "frontend/menus.h"

namespace {
constexpr double kArrowInset = 12;
}  // namespace

void MenuImageSelect::TakePicture(eng::SpriteId picture) {
  sprite = picture;
  frameSpeed = 0;
  // A picture that isn't found leaves the former width and height in use for the offsets below.
  if (const eng::SpriteInfo* info = eng::TheWorld().sprites().Get(picture)) {
    width = info->width;
    height = info->height;
  }
  xfix = width / 2;
  yfix = height / 2 + 5;
  marginbot = 10;
  splitSides = true;
}

bool MenuImageSelect::PointerOver(double px, double py) const {
  return px >= x - width / 2 && px <= x + width / 2 && py >= y - height / 2 && py <= y + height / 2;
}

void MenuImageSelect::OnDrawEnd() {
  calculated = true;
  if (!visible) return;
  if (sprite != eng::kNoSprite) eng::DrawSprite(sprite, static_cast<int>(frame), x, y);
  const Config* config = ConfigInstance();
  double alpha = 0.5;
  if (active) {
    alpha = 1;
    arrowBounce = 1 + 0.1 * (config ? config->sin01 : 0);
  }
  const eng::SpriteId arrow = SpriteIfAny("selector_arrow");
  if (arrow != eng::kNoSprite) {
    eng::DrawSpriteExt(arrow, 0, x + width / 2 - kArrowInset, y, arrowBounce, arrowBounce, 0, eng::kWhite, alpha);
    // The negative horizontal scale mirrors the same arrow sprite for the left side.
    eng::DrawSpriteExt(arrow, 0, x - width / 2 + kArrowInset, y, -arrowBounce, arrowBounce, 0, eng::kWhite, alpha);
  }
  const eng::SpriteId lock = SpriteIfAny("sprite_lock");
  if (locked && lock != eng::kNoSprite) eng::DrawSprite(lock, 0, x, y);
}

MenuImageSelect& MenuImageSelectAdd(Menu& screen, const std::string& id, eng::SpriteId picture) {
  MenuImageSelect& item = eng::Create<MenuImageSelect>(screen.x, screen.y);
  item.TakePicture(picture);
  item.mid = id;
  item.menu = screen;
  // The screen's item list is what its hover handling walks, so the item has to be in it.
  screen.items.emplace_back(item);
  return item;
}

void MobileSkinSelect::OnFrame() {
  visible = true;
  // With several pigs the last one visited decides the position; with none the item keeps its
  // former base.
  eng::ForEach<Player>([this](Player& pig) {
    basex = pig.x;
    basey = pig.y - 128;
  });
}
