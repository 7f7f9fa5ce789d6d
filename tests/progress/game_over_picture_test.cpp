// The settled game-over score and its tip through the real renderer, and the pictures of the
// score, the bits, the star, the achievements, the levels and the lock icons on one sheet, saved
// as PNGs to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/startup/config.h"
#include "core/startup/game_control.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/world.h"
#include "progress/best_scores.h"
#include "progress/fight_stats.h"
#include "progress/game_over_score.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

// Plays a real game over from death to settled score. The best has to be in place before the pig
// dies, since the score is compared with it for the star.
TEST(GameOverPicture, TwoHundredKillsAgainstABestOf150SettleWithTheStarAndATip) {
  const std::filesystem::path folder = test::PictureFolder();
  const std::filesystem::path png = folder / "game_over_score.png";
  // An old picture is removed first, so the existence check at the end proves that this run wrote
  // one.
  std::filesystem::remove(png);
  std::filesystem::remove_all(folder / "save_game_over");  // a first game, no bests of earlier runs

  {
    test::PictureGame game(folder / "save_game_over");
    ASSERT_TRUE(game.Ok());
    eng::World& world = game.world();
    world.GotoScene(kRoomGame);
    game.Step();
    BestScoreSet(BestScoreKey(), 150);
    // Both kill counts are set by hand in place of 200 single kills.
    global.kills = global.killsSession = 200;
    PlayerDies(*world.First<Player>());
    // 420 frames are 7 seconds, long enough for the drop and for the count to reach 200.
    game.Step(420);
    const GameOverScore* score = world.First<GameOverScore>();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->displayScore, 200) << "settled";
    EXPECT_TRUE(score->star) << "a new best";
    EXPECT_FALSE(world.First<GameControl>()->tip.empty());
    ASSERT_TRUE(game.backend().renderer().SaveScreenshot(png.string()));
    // A further step and the end of the game's scope come before the file is looked at, so the
    // test does not rely on the picture being on disk as soon as SaveScreenshot returns.
    game.Step();
  }
  ASSERT_TRUE(std::filesystem::exists(png));
  EXPECT_GT(std::filesystem::file_size(png), 20'000u);
}

TEST(GameOverPicture, ProgressPicturesOnOneSheet) {
  test::PictureBackend picture;
  eng::SdlBackend& backend = *picture.backend;
  ASSERT_TRUE(backend.Ok());
  eng::Renderer& screen = backend.renderer();
  const eng::SpriteRegistry& sprites = picture.assets.sprites;
  screen.BeginFrame(eng::View{}, eng::Color{90, 122, 154});
  auto draw = [&](const char* name, int frame, float x, float y, float scale = 1) {
    // ASSERT_TRUE leaves only this lambda: a missing sprite fails the test, but the rest of the
    // sheet is still drawn.
    ASSERT_TRUE(sprites.Has(name)) << name;
    eng::SpriteDraw sprite;
    sprite.sprite = sprites.Find(name);
    sprite.frame = frame;
    sprite.x = x, sprite.y = y, sprite.xscale = sprite.yscale = scale;
    screen.DrawSprite(sprite);
  };
  draw("gameover_pig_head", 0, 110, 110);
  draw("score_plate", 0, 380, 110);
  draw("sprite_new_star", 0, 600, 110, 2);
  for (int frame = 0; frame < 9; ++frame) draw("sprite_bacon_bits", frame, 700 + 60.0f * frame, 110);
  // The loop below runs to a fixed 20, the length of this list; change both together or it reads
  // past the end.
  const int achievementFrames[] = {0, 2, 5, 7, 9, 10, 11, 17, 18, 19, 21, 23, 24, 25, 29, 31, 33, 35, 37, 38};
  for (int i = 0; i < 20; ++i) draw("achievement_icons", achievementFrames[i], 50 + 72.0f * i, 260);
  for (int frame = 0; frame < 3; ++frame) draw("level_pictures", frame, 120 + 210.0f * frame, 400);
  // Starts at x 720 to stay right of the level pictures, which share this row and have their last
  // one at x 540.
  for (int frame = 0; frame < 8; ++frame) draw("stat_icons", frame, 720 + 72.0f * frame, 400);
  const std::filesystem::path png = test::SaveSheet(screen, "progress_pictures");
  // An empty path means the sheet was not saved; stopping here keeps file_size from throwing on
  // it.
  ASSERT_FALSE(png.empty());
  EXPECT_GT(std::filesystem::file_size(png), 20'000u);
}

}  // namespace
