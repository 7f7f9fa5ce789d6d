// The game-over score drops in at the top middle: its pig's head, its ring of bits and its plate.
// Nothing else of the screen covers them, from the drop to the settled score: neither the run's
// stopwatch nor, on the editions with text items, a highlighted "FIGHT AGAIN", on any window
// shape the game plays in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/helpers/run_timer.h"
#include "core/ids.h"
#include "frontend/menu_item.h"
#include "progress/game_over_score.h"
#include "support/booted_game.h"
#include "support/layout_boxes.h"

namespace {

using test::Box;

struct Window {
  int w, h;
};

struct Shown {
  const char* release;
  const char* mode;
};

// The highlighted start item: its dark box reaches 10 px past the text on both sides.
std::vector<Box> FightAgainBoxes() {
  std::vector<Box> boxes;
  const eng::View& view = eng::SceneView();
  eng::ForEach<MenuItem>([&](MenuItem& item) {
    if (item.mid != "start" || !item.visible || !(item.active || item.hovered)) return;
    boxes.push_back({"FIGHT AGAIN highlighted", item.x - 10 - view.x, item.y - view.y, item.x + item.ww + 10 - view.x,
                     item.y + item.hh - view.y});
  });
  return boxes;
}

TEST(GameOverLayout, TheScoreStaysClearOfTheStopwatchAndTheItems) {
  const Shown shown[] = {{"plom", kModeClassic},   {"default", kModeClassic},       {"steam", kModeClassic},
                         {"plom", kModeHundredWolves}, {"default", kModeHundredWolves}, {"steam", kModeHundredWolves}};
  // From the usual wide window to the tallest shape played without the rotate cover.
  const Window windows[] = {{1280, 720}, {1920, 1080}, {1280, 800}, {1024, 768}, {1280, 1024}};
  for (const Shown& s : shown) {
    for (const Window& window : windows) {
      const std::string where =
          std::string(s.release) + " " + s.mode + " " + std::to_string(window.w) + "x" + std::to_string(window.h);
      SCOPED_TRACE(where);
      sim::GameSim game;
      test::RealFontMeasure fonts(game.backend().display());
      ASSERT_TRUE(fonts.Ok());
      game.UseFakeSteam().SetReady(true, true);
      booted::LoadSprites(game);
      Player* pig = booted::EnterFight(game, {sim::Edition(s.release), s.mode, kLevelForest, {}});
      ASSERT_NE(pig, nullptr);
      game.backend().headlessWindow().SetDisplaySize(3840, 2400);
      game.backend().headlessWindow().SetSize(window.w, window.h);
      game.Step(60);
      const eng::View& view = eng::SceneView();
      ASSERT_NEAR(view.w / view.h, static_cast<double>(window.w) / window.h, 0.01) << "the view follows the window";
      global.kills = global.killsSession = 40;
      PlayerDies(*game.First<Player>());
      const bool stopwatch = std::string(s.mode) == kModeHundredWolves;
      const bool textItems = std::string(s.release) != "plom";
      int framesWithWatch = 0, framesWithItem = 0;
      bool clear = true;
      for (int frame = 0; frame < 400 && clear; ++frame) {
        game.Step();
        const GameOverScore* score = game.First<GameOverScore>();
        if (!score) continue;
        // The ring's big bits pop far larger for a moment while the count runs: once it has
        // settled the ring keeps its size.
        const bool settled = score->displayScore >= score->kills && score->bump == 1;
        const std::vector<Box> drawn = test::FrameBoxes(game.backend().display(), game.world().sprites());
        std::vector<Box> scoreParts;
        for (const char* part : {"gameover_pig_head", "score_plate", "sprite_bacon_bits"})
          for (const Box& b : test::BoxesOf(drawn, part)) scoreParts.push_back(b);
        std::vector<Box> others;
        if (const Timer* watch = game.First<Timer>(); watch && !watch->timeStr.empty()) {
          const std::vector<Box> watchText = test::BoxesOf(drawn, watch->timeStr);
          if (!watchText.empty()) ++framesWithWatch;
          others.insert(others.end(), watchText.begin(), watchText.end());
        }
        if (settled) {
          const std::vector<Box> item = FightAgainBoxes();
          if (!item.empty()) ++framesWithItem;
          others.insert(others.end(), item.begin(), item.end());
        }
        for (const Box& part : scoreParts)
          for (const Box& other : others)
            if (clear && test::Overlap(part, other)) {
              ADD_FAILURE() << other << " covers " << part << " at frame " << frame;
              clear = false;
            }
      }
      if (!clear) continue;
      EXPECT_EQ(framesWithWatch > 300, stopwatch) << "a timed run shows its stopwatch throughout";
      EXPECT_EQ(framesWithItem > 100, textItems) << "the start item shows highlighted once the score has settled";
    }
  }
}

}  // namespace
