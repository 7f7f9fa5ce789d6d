#pragma once
#include <string>
#include <vector>

#include "engine/game_api.h"
#include "frontend/menus.h"

struct SkinRecord;

// A card of the mode and level select: its pointer rectangle, its selection and what happens
// when it is clicked, confirmed or reached by the keys.
class InterfaceItem : public eng::Instance {
 public:
  using Callback = void (*)(InterfaceItem&);

  std::string ID;       // the mode id or level id the card chooses
  std::string content;  // "levelSelect" on level cards: the lock panel reads the level list
  int index = 0;        // among the cards of its kind, in creation order
  double width = 200, height = 60;
  double left = 0, right = 0, top = 0, bottom = 0;
  bool selected = false, hovered = false, locked = false;
  Callback clickCallback = nullptr, selectCallback = nullptr;
  int delay = 30;  // frames before clicks are taken

  void OnCreate() override;
  void OnEndFrame() override;
};

// A mode card: its picture, the best score of its mode on the current level, and the play prompt.
class GameModeItem : public InterfaceItem {
 public:
  std::string scoreKey;  // empty on the ball card, which shows no score
  double bestScore = 0;
  int scoreType = 1;  // 1 kills, 2 a time
  double btnScale = 0.5, scale = 1;

  void OnCreate() override;
  void OnEndFrame() override;
  void OnDraw() override;
};

// A level card: frame 0 forest, 1 city, 2 pirate ship of the level pictures.
class LevelItem : public InterfaceItem {
 public:
  void OnCreate() override;
  void OnDraw() override;
};

// The lock panel beside a card or a picker: the padlock and, for a stat lock, its progress
// ("37/250"), caption and icon. It reads entry `index` of the outfit list ("skinSelect") or of
// the level list ("levelSelect"): a card's own, or a picker's shown option. It ends once its
// parent has.
class LockInfo : public eng::Instance {
 public:
  eng::Ref<eng::Instance> parent;
  std::string content;
  int index = 0;
  eng::SpriteId iconSprite = eng::kNoSprite;
  int iconIndex = 1;
  std::string unlockText, statText;
  bool drawLabel = false;
  int drawIn = 5;

  void OnCreate() override;
  void OnFrame() override;
  void OnDrawEnd() override;
  void OnDraw() override {}
};

// The mode and level select: a row of mode cards and a column of level cards, with lock panels
// beside the locked levels. Enter, Space or the pad's confirm starts the selected mode.
class GameSelect : public Menu {
 public:
  static constexpr int kInputDelay = 10;

  std::vector<eng::Ref<GameModeItem>> modeItems;
  std::vector<eng::Ref<LevelItem>> levelItems;
  double overlayAlpha = 0;
  int inputDelay = kInputDelay;
  double xMousePrev = 0, yMousePrev = 0;
  const SkinRecord* skin = nullptr;
  eng::SpriteId skinSprite = eng::kNoSprite;

  MenuKind Kind() const override { return MenuKind::GameSelect; }
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnCleanUp() override;
  void OnDraw() override;
  void OnDrawEnd() override;

 private:
  void Layout();
  void TakeInput();
};

// Moves the selection among the cards of one kind by `change` (-1, 0, 1), wrapping at both
// ends; with none selected it starts from the first. A card that has just become selected runs
// its select callback.
void MoveBetweenItems(const std::vector<InterfaceItem*>& cards, int change);

void GameModeSelected(InterfaceItem& card);
void LevelSelected(InterfaceItem& card);
// Every mode card's best score on the current level (random ones in developer mode).
void BestScoresUpdate();
