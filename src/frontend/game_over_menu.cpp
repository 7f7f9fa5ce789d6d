#include "frontend/game_over_menu.h"

#include "core/globals.h"
#include "core/ids.h"
#include "core/screen/screen.h"
#include "core/startup/edition.h"
#include "frontend/game_ui.h"
#include "frontend/interface_props.h"
#include "frontend/menu_item.h"
#include "progress/best_scores.h"
#include "progress/game_over_score.h"
#include "progress/panel_text.h"
#include "progress/stats_display.h"

namespace {
// The score starts this far above the view and drops in.
constexpr double kScoreStartAbove = 512;
constexpr int kItemsIn = 1;
// The start item's highlight reaches this far past its text; it keeps this far off the score.
constexpr double kHighlightReach = 20, kClearOfScore = 8, kAgainSmallest = 0.6;
}  // namespace

void GameOverMenu::OnCreate() {
  Menu::OnCreate();
  timer[kTimerItems] = kItemsIn;
  eng::World& world = eng::TheWorld();
  GameOverScore& score = eng::Create<GameOverScore>(world.SceneWidth() / 2, eng::SceneView().y - kScoreStartAbove);
  score.kills = global.kills;
  score.best = BestScore();
  MouseCursorUpdate(true);
}

void GameOverMenu::OnTimer(int index) {
  Menu::OnTimer(index);
  if (index != kTimerItems) return;
  eng::ForEach<GameUI>([](GameUI& hud) { hud.drawHealth = false; });
  if (Mobile() || Release(kReleaseZuvo)) {
    CreateMobileUI("menuGameOver", this);
  } else {
    MenuItem& again = MenuItemAdd(*this, "start", "fight again", 1);
    again.active = true;
    // Highlighted, its box would reach the score's ring: it shrinks to end short of it.
    if (const GameOverScore* score = eng::First<GameOverScore>()) {
      const double room = score->basex - score->LeftReach() - kClearOfScore - (eng::SceneView().x + paddLeft) - kHighlightReach;
      again.scale = PanelTextFit(MenuShownText(again.text), 1, kAgainSmallest, room).scale;
    }
    MenuAddBackButton(*this, "retreat");
  }
  ItemsDone();
  ShowStatistics();
}

void GameOverMenuCreate() { eng::Create<GameOverMenu>(0, 0); }
