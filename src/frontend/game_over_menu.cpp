#include "frontend/game_over_menu.h"

#include "core/globals.h"
#include "progress/best_scores.h"
#include "progress/game_over_score.h"

namespace {
// The score starts this far above the view and drops in.
constexpr double kScoreStartAbove = 512;
}  // namespace

void GameOverMenu::OnCreate() {
  eng::World& world = eng::TheWorld();
  GameOverScore& score = eng::Create<GameOverScore>(world.SceneWidth() / 2, eng::SceneView().y - kScoreStartAbove);
  score.kills = global.kills;
  score.best = BestScore();
}

void GameOverMenuCreate() { eng::Create<GameOverMenu>(0, 0); }
