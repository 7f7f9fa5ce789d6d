/*
 * Runs the screen where a fight's mode and level are picked. GameSelect creates one card per mode
 * and level, places them again on each frame and turns keys, pad and pointer into a selection. The
 * cards test the pointer themselves at the end of the frame and act through callbacks: a mode card
 * opens its game room, a level card sets the level and refreshes the best scores on the mode
 * cards. Lock panels are separate instances that follow a card or a menu picker and look up its
 * lock record by index.
 */
#include "frontend/game_select.h"

#include <algorithm>
#include <cmath>

#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/input/input_actions.h"
#include "core/input/input_pad.h"
#include "core/screen/camera.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/game_control.h"
#include "flow/game_flow.h"
#include "flow/levels.h"
#include "frontend/lock_caption.h"
#include "frontend/skins.h"
#include "frontend/text_outline.h"
#include "progress/achievement_widgets.h"
#include "progress/best_scores.h"
#include "progress/panel_text.h"

namespace {
// Centre-to-centre distances: mode cards are 192 wide, so 222 leaves a gap of 30; level cards are
// 96 high, so 121 leaves 25.
constexpr double kModeStep = 222, kLevelStep = 121;
// A lock panel's count: its scale, the smallest it shrinks to, its outline and its room inside the card's edge.
constexpr double kCountScale = 0.5, kCountSmallest = 0.3, kCountOutline = 2, kCountInside = kCountOutline + 2;
constexpr eng::Color kScoreOutline{141, 92, 79}, kBorderOpen{136, 170, 0}, kBorderGrey{128, 128, 128};

// Turns the references into plain base-class pointers and drops cards that no longer exist, so one
// selection routine serves both kinds. The pointers are meant for immediate use, not for keeping
// across frames.
template <class T>
std::vector<InterfaceItem*> Cards(const std::vector<eng::Ref<T>>& refs) {
  std::vector<InterfaceItem*> cards;
  for (const eng::Ref<T>& ref : refs)
    if (T* card = ref.get()) cards.push_back(card);
  return cards;
}

bool AdPlaying() {
  const Config* config = ConfigInstance();
  return config && config->adPlaying;
}

// The catalogue position of a record of the outfit or the level list; -1 when none has the id.
int RecordIndex(const std::string& content, const std::string& id) {
  // Any content other than "skinSelect" is looked up among the levels.
  if (content == "skinSelect") return SkinIndex(id);
  for (std::size_t i = 0; i < global.levels.size(); ++i)
    if (global.levels[i].id == id) return static_cast<int>(i);
  return -1;
}

// The shared sway value behind the small movements here; 0 without a config, which leaves the
// pictures still.
double Sin01() {
  const Config* config = ConfigInstance();
  return config ? config->sin01 : 0;
}
}  // namespace

// Works on each card's index, not its place in the vector, so the indices must run from 0 to size
// - 1 without gaps. A change of 0 keeps the current selection and, with none, selects index 0.
void MoveBetweenItems(const std::vector<InterfaceItem*>& cards, int change) {
  if (cards.empty()) return;
  const int last = static_cast<int>(cards.size()) - 1;
  int current = 0;
  for (const InterfaceItem* card : cards)
    if (card->selected) {
      current = card->index;
      break;
    }
  // With three cards last is 2: a step of 1 from card 2 gives 3 and wraps to 0, a step of -1 from
  // card 0 gives -1 and wraps to 2.
  int next = current + change;
  if (next < 0) next = last;
  if (next > last) next = 0;
  for (InterfaceItem* card : cards) {
    // Worked out before the flag is overwritten; afterwards the newly chosen card would already
    // look selected and its callback would not run.
    const bool became = card->index == next && !card->selected;
    card->selected = card->index == next;
    if (became && card->selectCallback) card->selectCallback(*card);
  }
}

void GameModeSelected(InterfaceItem& card) {
  if (!card.locked) GameRoomShow(card.ID);
}

// Serves both clicks and key moves. The keys can highlight a locked level, but this returns before
// LevelSet, so the level set before stays in force.
void LevelSelected(InterfaceItem& card) {
  if (card.locked) return;
  LevelSet(card.ID);
  BestScoresUpdate();
  // A click does not pass through MoveBetweenItems, so the other level cards are deselected here.
  eng::ForEach<LevelItem>([&](LevelItem& other) { other.selected = &other == &card; });
}

void BestScoresUpdate() {
  const Config* config = ConfigInstance();
  eng::ForEach<GameModeItem>([&](GameModeItem& card) {
    // The stored key only tells whether the card shows a score. The key used for the lookup is
    // built anew below, because the level may have changed since the card was created.
    if (card.scoreKey.empty()) return;
    if (config && config->dev) {
      card.bestScore = eng::Choose<double>({25, 10, 50, 150, 500});
      return;
    }
    const std::string level = config ? config->level : kLevelForest;
    const std::string difficulty = config ? config->difficulty : "easy";
    card.bestScore = BestScore(BestScoreKey(level, card.ID, difficulty));
  });
}

// --- the cards ---

void InterfaceItem::OnCreate() {
  // A level card's frame chooses its picture, so it must not advance as an animation.
  frameSpeed = 0;
  depth = -9999;
}

void InterfaceItem::OnEndFrame() {
  // Layout moves the cards, so the edges are taken from the position again on each frame before
  // the pointer is tested. A pointer exactly on an edge is outside.
  left = x - width / 2;
  right = x + width / 2;
  top = y - height / 2;
  bottom = y + height / 2;
  const eng::InputState& input = eng::Input();
  hovered = input.MouseX() > left && input.MouseX() < right && input.MouseY() > top && input.MouseY() < bottom;
  // From 30 the delay reaches 0 in the 30th update, and a release is accepted from that same
  // update on. A click that ends earlier, while the screen is just opening, chooses nothing.
  if (delay > 0) --delay;
  if (delay == 0 && hovered && input.MouseReleased(eng::MouseButton::Left) && clickCallback) clickCallback(*this);
}

void GameModeItem::OnCreate() {
  InterfaceItem::OnCreate();
  depth = -99999;
  width = 192;
  height = 300;
  clickCallback = GameModeSelected;
}

void GameModeItem::OnEndFrame() {
  InterfaceItem::OnEndFrame();
  // Only the drawing grows; the pointer rectangle keeps its 192 by 300 size.
  scale = selected ? 1.1 : 1;
}

void GameModeItem::OnDraw() {
  eng::DrawSpriteExt(sprite, 0, x, y, scale, scale, 0, eng::kWhite, 1);
  if (scoreKey.empty()) return;
  // The card reaches 150 above its centre, so the score sits 10 above the edge. Scaled with the
  // picture, the offset becomes 176 on a selected card.
  const double line = y - 160 * scale;
  eng::DrawSpriteExt(SpriteIfAny("sprite_new_star"), 0, x, line - 24, 0.6 * scale, 0.6 * scale, 0, eng::kWhite, 1);
  const int step = ID == kModeOneHp ? 10 : 25;
  // One badge frame per step of the best score, up to frame 8. A best of 37 gives 1 + 37 / 25 = 2,
  // or 1 + 37 / 10 = 4 in the one-hit-point mode; below the first step the result is 1, which
  // draws no badge.
  const int badge = 1 + std::min(static_cast<int>(bestScore) / step, 7);
  // The hundred-wolves best is a time, so the kill steps say nothing about it.
  if (badge > 1 && ID != kModeHundredWolves)
    eng::DrawSprite(SpriteIfAny("sprite_bacon_bits"), badge, x, line + 10);
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Middle);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  draw_text_outline_transformed(x, line, BestScoreString(bestScore, ID), 3, kScoreOutline, scoreType == 2 ? 0.5 : 0.7);
  if (config && config->mobile) return;
  // Covers a tenth of the remaining distance per draw: from 0.5 towards 0.6 it goes to 0.51, then
  // 0.519. It stands before the selection test so that the prompt of an unselected card shrinks
  // unseen and grows again when the card is chosen.
  btnScale += ((selected ? 0.6 : 0.1) - btnScale) / 10;
  if (!selected) return;
  const double promptY = bottom - 20, turn = Sin01() * 5;
  eng::DrawSpriteExt(SpriteIfAny("sprite_mobile_button_bg"), 0, x, promptY, btnScale, btnScale, turn, eng::kWhite, 1);
  eng::DrawSpriteExt(SpriteIfAny("sprite_mobile_buttons"), 0, x, promptY, btnScale, btnScale, turn, eng::kWhite, 1);
  const eng::SpriteId arrow = SpriteIfAny("sprite_button_arrow");
  const double reach = 64 + Sin01() * 2;
  eng::DrawSpriteExt(arrow, 0, x + reach, promptY, 1, 1, 0, eng::kWhite, 1);
  eng::DrawSpriteExt(arrow, 0, x - reach, promptY, 1, 1, 180, eng::kWhite, 1);
}

void LevelItem::OnCreate() {
  InterfaceItem::OnCreate();
  width = 192;
  height = 96;
  content = "levelSelect";
  // Reaching a level with the keys chooses it at once. Mode cards have no select callback, so
  // moving among them only highlights until a confirm or click.
  clickCallback = selectCallback = LevelSelected;
}

void LevelItem::OnDraw() {
  const double s = selected ? 1.1 : 1;
  eng::DrawSpriteExt(sprite, static_cast<int>(frame), x, y, s, s, 0, eng::kWhite, 1);
  // A locked card keeps the grey border even while selected.
  const eng::Color border = selected && !locked ? kBorderOpen : kBorderGrey;
  eng::DrawSpriteExt(SpriteIfAny("sprite_level_border"), 0, x, y, s, s, 0, border, 1);
  if (!selected) return;
  const eng::SpriteId arrow = SpriteIfAny("sprite_button_arrow");
  const double ax = left - 20, reach = 20 + Sin01() * 2;
  eng::DrawSpriteExt(arrow, 0, ax, y - reach, 1, 1, 90, eng::kWhite, 1);
  eng::DrawSpriteExt(arrow, 0, ax, y + reach, 1, 1, -90, eng::kWhite, 1);
}

// --- the lock panel ---

void LockInfoFor(eng::Instance& parent) {
  // Nobody else keeps hold of the panel: it finds its owner through this reference and ends itself
  // once the reference comes back empty.
  eng::Create<LockInfo>(parent.x, parent.y).parent = eng::Ref<eng::Instance>(parent);
}

void LockInfo::OnCreate() { iconSprite = SpriteIfAny("stat_icons"); }

void LockInfo::OnFrame() {
  eng::Instance* owner = parent.get();
  if (!owner) {
    Destroy();
    return;
  }
  if (drawIn > 0) --drawIn;
  // A card brings its own list name and index. An owner that is neither card nor menu item leaves
  // both fields as they were set.
  if (const auto* card = dynamic_cast<const InterfaceItem*>(owner)) {
    content = card->content;
    index = card->index;
  } else if (const auto* picker = dynamic_cast<const MenuItem*>(owner)) {
    // A start-game picker: the record of the option it shows.
    content = picker->mid;
    const OptionRecord* shown = picker->Option();
    // With no option shown the index is -1, and the range check below leaves the panel blank.
    index = shown ? RecordIndex(content, shown->id) : -1;
  }
  depth = owner->depth - 1;
  x = owner->x - 60;
  y = owner->y;
  // Cleared on each frame and set again only while the entry is locked, so the padlock goes as
  // soon as the entry is unlocked or another one is shown.
  drawLabel = false;
  unlockText.clear();
  const bool skins = content == "skinSelect";
  const bool levels = content == "levelSelect";
  // An unknown list name gives size 0, so the range check returns before either list is indexed.
  const std::size_t size = skins ? global.skins.size() : levels ? global.levels.size() : 0;
  if (index < 0 || static_cast<std::size_t>(index) >= size) return;
  const std::size_t at = static_cast<std::size_t>(index);
  const bool locked = skins ? global.skins[at].locked : global.levels[at].locked;
  const std::string& access = skins ? global.skins[at].access : global.levels[at].access;
  const std::optional<LockRecord>& lock = skins ? global.skins[at].lock : global.levels[at].lock;
  if (!locked) return;
  drawLabel = true;
  // Locked entries of another access kind, or without a lock record, show the padlock alone.
  if (access != "unlockable" || !lock) return;
  const LockProgress progress = LockProgressOf(*lock);
  unlockText = progress.unlockText;
  if (progress.statText) statText = *progress.statText;
  iconIndex = progress.iconIndex;
}

void LockInfo::OnDrawEnd() {
  if (drawIn > 0 || !drawLabel) return;
  eng::DrawSpriteExt(SpriteIfAny("sprite_lock"), 0, x - 10, y + 5, 0.8, 0.8, -20 + Sin01() * 5, eng::kWhite, 1);
  if (unlockText.empty()) return;
  // With a caption the count moves up by 4 and the caption goes 20 below it, at y + 16; alone, the
  // count stays on the centre line.
  const double lift = statText.empty() ? 0 : -4;
  double textX = x;
  // An index of -1 means no icon and the text starts at x; otherwise it starts 63 further right,
  // clear of the icon centred at x + 32.
  if (iconIndex != -1) {
    eng::DrawSpriteExt(SpriteIfAny("sprite_lock_icon_bg"), 0, x + 32, y, 0.75, 0.75, 0, eng::kWhite, 1);
    eng::DrawSpriteExt(iconSprite, iconIndex, x + 32, y, 0.75, 0.75, 0, eng::kWhite, 1);
    textX = x + 0.75 * 64 + 15;
  }
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Middle);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  // Beside a level card the count keeps inside the card, smaller where it would run past.
  FittedText count{unlockText, kCountScale};
  // The room ends 4 inside the card's right edge. On a level card 192 wide the panel stands 60
  // left of the centre, so text beside an icon starts 3 right of it and has 96 - 4 - 3 = 89 left.
  // A picker's count keeps the full scale.
  if (const auto* card = dynamic_cast<const InterfaceItem*>(parent.get()))
    count = PanelTextFit(unlockText, kCountScale, kCountSmallest, card->right - kCountInside - textX);
  draw_text_outline_transformed(textX, y + lift, count.text, kCountOutline, eng::Color{255, 204, 0}, count.scale);
  if (!statText.empty())
    draw_text_outline_transformed(textX, y + lift + 20, statText, kCountOutline, eng::Color{255, 0, 0}, 0.25);
}

// --- the screen ---

void GameSelect::OnCreate() {
  depth = -9000;  // its darkening lies under the cards
  CameraZoom(0.9);
  InterfaceClear();
  overlayAlpha = 0;
  const bool mobile = Mobile();
  const Config* config = ConfigInstance();
  const std::string level = config ? config->level : kLevelForest;
  const std::string difficulty = config ? config->difficulty : "easy";
  struct Mode {
    const char* id;
    const char* picture;
  };
  std::vector<Mode> modes{{kModeClassic, "card_classic"}, {kModeOneHp, "card_sudden_death"},
                          {kModeHundredWolves, "card_hundred_wolves"}};
  // The ball game is offered off touch editions only; with its fourth card the zoom changes and
  // Layout shifts the row to the left.
  if (!mobile) {
    modes.push_back({kModeWolfball, "card_ball_game"});
    CameraZoom(1);
  }
  for (const Mode& mode : modes) {
    GameModeItem& card = eng::Create<GameModeItem>(x, y);
    card.ID = mode.id;
    // Read before the card is appended, so the first card gets 0 and the index equals its place in
    // the list, as the selection and Layout expect.
    card.index = static_cast<int>(modeItems.size());
    card.sprite = SpriteIfAny(mode.picture);
    if (card.ID != kModeWolfball) card.scoreKey = BestScoreKey(level, card.ID, difficulty);
    if (card.ID == kModeHundredWolves) card.scoreType = 2;
    card.selected = card.ID == kModeClassic && !mobile;
    modeItems.emplace_back(card);
  }
  const bool dev = config && config->dev;
  // The order matters: the index picks the picture frame, and the lock panel uses it to read the
  // global level list, so these ids must stand in the same order as that list.
  for (const char* id : {kLevelForest, kLevelCity, kLevelPirateShip}) {
    LevelItem& card = eng::Create<LevelItem>(x, y);
    card.ID = id;
    card.index = static_cast<int>(levelItems.size());
    card.sprite = SpriteIfAny("level_pictures");
    card.frame = card.index;
    // The forest gets no lock, and developer mode opens every level. A level without a record
    // counts as unlocked.
    if (card.ID != kLevelForest && !dev) {
      const LevelRecord* record = LevelById(card.ID);
      card.locked = record && record->locked;
      LockInfoFor(card);
    }
    card.selected = card.ID == level;
    levelItems.emplace_back(card);
  }
  // In place at once: a card's first hover test must not see every card piled at the centre.
  Layout();
  inputDelay = kInputDelay;
  // Starting from the real pointer position keeps the first frame from measuring a large jump,
  // which would let a resting pointer take the selection.
  xMousePrev = eng::Input().MouseX();
  yMousePrev = eng::Input().MouseY();
  skin = SkinById(config ? config->skins[0] : "default");
  // An outfit outside the catalogue ("temp", a hand-edited file) shows the default pig.
  if (!skin) skin = SkinById("default");
  skinSprite = skin ? skin->base.sprite : eng::kNoSprite;
  // The last resort when no outfit record was found or the record has no picture.
  if (skinSprite == eng::kNoSprite) skinSprite = SpriteIfAny("pig_default_base");
  BestScoresUpdate();
  ShowAchievements();
}

void GameSelect::Layout() {
  const eng::View& view = eng::SceneView();
  const int modes = static_cast<int>(modeItems.size());
  // Measured from the view's centre, four mode cards stand at -182, 40, 262 and 484 with the
  // levels at -422; three stand at -80, 142 and 364 with the levels at -320.
  x = view.x + view.w / 2 - (modes == 4 ? 102 : 0);
  y = view.y + view.h / 2;
  for (const eng::Ref<GameModeItem>& ref : modeItems)
    if (GameModeItem* card = ref.get()) {
      card->x = x - 80 + kModeStep * card->index;
      card->y = y;
    }
  const double count = static_cast<double>(levelItems.size());
  for (const eng::Ref<LevelItem>& ref : levelItems)
    if (LevelItem* card = ref.get()) {
      card->x = x - 320;
      // Centres the column on y: three cards come out at -121, 0 and 121.
      card->y = y - kLevelStep * count / 2 + kLevelStep / 2 + kLevelStep * card->index;
    }
}

void GameSelect::TakeInput() {
  const eng::InputState& input = eng::Input();
  const eng::View& view = eng::SceneView();
  // The delay holds back only confirming and the back corner; arrow keys and hovering work from
  // the first frame.
  if (inputDelay > 0) --inputDelay;
  if (inputDelay == 0 && !AdPlaying()) {
    // The pad's confirm too: a pad-only player must be able to start a fight from here.
    const bool confirm = input.KeyPressed(eng::key::Enter) || input.KeyPressed(eng::key::Space) ||
                         GamePadPressed(*this, eng::PadButton::Face1);
    if (confirm)
      for (InterfaceItem* card : Cards(modeItems))
        if (card->selected && card->clickCallback) card->clickCallback(*card);
    // The bottom left 164 by 96 of the view, where OnDrawEnd draws the outfit and the back arrow.
    const bool corner = input.MouseX() - view.x < 164 && view.y + view.h - input.MouseY() < 96;
    if (input.MousePressed(eng::MouseButton::Left) && corner) {
      MenuGoBack();
      return;
    }
  }
  // Gives 1 or 0, so opposite keys pressed in the same frame cancel out to no move.
  auto pressed = [&](int code) { return KeyPressTranslated(*this, code) ? 1 : 0; };
  MoveBetweenItems(Cards(modeItems), pressed(action::Right) - pressed(action::Left));
  MoveBetweenItems(Cards(levelItems), pressed(action::Down) - pressed(action::Up));
  const double moved = std::hypot(input.MouseX() - xMousePrev, input.MouseY() - yMousePrev);
  // A resting pointer must not undo a choice made with the keys, so hovering counts only after a
  // move of more than 5 within one frame; 3 across and 4 down is exactly 5 and not enough. Touch
  // editions skip this test.
  if (moved > 5 || Mobile()) {
    GameModeItem* hovered = nullptr;
    for (const eng::Ref<GameModeItem>& ref : modeItems)
      if (GameModeItem* card = ref.get(); card && card->hovered && !card->selected) hovered = card;
    if (hovered)
      for (const eng::Ref<GameModeItem>& ref : modeItems)
        if (GameModeItem* card = ref.get()) card->selected = card == hovered;
  }
  xMousePrev = input.MouseX();
  yMousePrev = input.MouseY();
}

void GameSelect::OnFrame() {
  Layout();
  // Reaches its full half-darkness after ten frames.
  overlayAlpha = std::min(0.5, overlayAlpha + 0.05);
  TakeInput();
}

void GameSelect::OnDestroy() {
  Menu::OnDestroy();
  OnCleanUp();
}

void GameSelect::OnCleanUp() {
  // The cards are instances of their own and would outlive the screen. Emptying the lists
  // afterwards makes a second call do nothing.
  for (const eng::Ref<GameModeItem>& ref : modeItems)
    if (GameModeItem* card = ref.get()) card->Destroy();
  for (const eng::Ref<LevelItem>& ref : levelItems)
    if (LevelItem* card = ref.get()) card->Destroy();
  modeItems.clear();
  levelItems.clear();
}

void GameSelect::OnDraw() {
  const eng::View& view = eng::SceneView();
  eng::DrawSetColor(eng::kBlack);
  eng::DrawSetAlpha(overlayAlpha);
  eng::DrawRect(view.x, view.y, view.x + view.w, view.y + view.h);
  eng::DrawSetAlpha(1);
}

void GameSelect::OnDrawEnd() {
  const eng::View& view = eng::SceneView();
  eng::DrawSpriteExt(skinSprite, 1, view.x + 128, view.y + view.h - 32, 1, 1, -10, eng::kWhite, 1);
  // The negative horizontal scale mirrors the arrow so that it points the other way.
  eng::DrawSpriteExt(SpriteIfAny("sprite_button_arrow"), 0, view.x + 64, view.y + view.h - 64, -1.5, 1.5, 0,
                     eng::kWhite, 1);
}
