// The pig through the real renderer, saved as PNGs to look at: every pose and sheet on one
// picture, and frames of a fight (a jab, the flip, the slam landing, the damage flash, dead).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "combat/pig/poses.h"
#include "core/ids.h"
#include "engine/headless/headless_input.h"
#include "support/picture_backend.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

using test::Label;
using test::PictureFolder;

TEST(PigPictures, EveryPoseAndSheetOnOnePicture) {
  test::PictureBackend picture;
  // Without a working backend nothing below can draw, so the test stops here.
  ASSERT_TRUE(picture.backend->Ok());
  eng::Renderer& screen = picture.backend->renderer();
  const eng::SpriteRegistry& sprites = picture.assets.sprites;
  screen.BeginFrame(eng::View{0, 0, 1280, 720}, eng::Color{74, 110, 80});
  constexpr float kCell = 96, kScale = 0.5f;
  const auto draw = [&](const char* sheet, int frame, float x, float y) {
    eng::SpriteDraw d;
    d.sprite = sprites.Find(sheet);
    d.frame = frame;
    d.x = x;
    d.y = y;
    d.xscale = d.yscale = kScale;
    screen.DrawSprite(d);
  };
  // The main sheet: 35 poses, 12 to a row.
  for (int pose = 0; pose < pose::kSheetFrames; ++pose) {
    // Columns are 104 px apart and rows 126. Pose 14 is column 2 of row 1, so it lands at x 56 +
    // 208 = 264, y 70 + 126 = 196.
    const float x = 56 + (pose % 12) * (kCell + 8), y = 70 + (pose / 12) * (kCell + 30);
    draw("pig_default_base", pose, x, y);
    Label(screen, x - 40, y - 56, std::to_string(pose));
  }
  // The idle, taunt, duck and dead sheets and the two strike pictures.
  test::SheetPen pen{56, 56, 70 + 3 * (kCell + 30), kCell + 8, kCell + 30, 1200};
  // The 35 poses fill three rows, so the pen starts under them at y 70 + 3 * 126 = 448.
  test::DrawSheets(screen, sprites,
                   {{"pig_default_idle", 4, kScale}, {"pig_default_taunt", 3, kScale}, {"pig_default_duck", 4, kScale},
                    {"pig_default_dead", 2, kScale}, {"strike_swoosh", 1, kScale}, {"sprite_strike_vertical", 1, kScale}},
                   pen);
  const std::filesystem::path png = test::SaveSheet(screen, "pig_poses");
  ASSERT_FALSE(png.empty());
  // The pictures are judged by eye; the test only asks for a file too large to be an empty one.
  EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

// The ASSERT leaves only this helper, so after a failed save the calling test still goes on to its
// next moment.
void Snap(test::PictureGame& game, const std::string& name, std::vector<std::filesystem::path>& saved) {
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "pig_fight_" + name, saved)) << name;
}

TEST(PigPictures, FramesOfAFight) {
  test::PictureGame game(PictureFolder() / "save");
  ASSERT_TRUE(game.Ok());
  eng::GotoScene(kRoomGame);
  // Time for the pig to land and start reading keys; an earlier tap would not strike.
  game.Step(50);
  Player* pig = game.world().First<Player>();
  ASSERT_NE(pig, nullptr);
  auto& keys = static_cast<eng::HeadlessInput&>(game.backend().input());
  const auto tap = [&](int key) {
    keys.PressKey(key);
    game.Step();
    keys.ReleaseKey(key);
  };
  std::vector<std::filesystem::path> saved;
  tap(eng::key::Left);
  EXPECT_EQ(pig->Pose(), pose::kJab);
  Snap(game, "jab", saved);
  game.Step(20);
  tap(eng::key::Up);
  game.Step(3);
  // The second Up comes while the pig is still in the air from the first, which turns the jump
  // into a flip.
  tap(eng::key::Up);
  game.Step(5);
  EXPECT_EQ(pig->Pose(), pose::kFlip);
  Snap(game, "flip", saved);
  game.Step(12);
  tap(eng::key::Down);
  while (pig->slam) game.Step();
  EXPECT_EQ(pig->Pose(), pose::kSlamLanding);
  Snap(game, "slam_landing", saved);
  game.Step(30);
  PlayerTakesHit(*pig, *pig);
  // Three frames after the hit is inside the first eight, which are the tinted ones.
  game.Step(3);
  EXPECT_TRUE(pig->flash);
  Snap(game, "flash", saved);
  PlayerDies(*pig);
  game.Step(60);
  Snap(game, "dead", saved);
  // Snap asks for the next frame, so one more has to be drawn before the files are measured.
  game.Step();
  // file_size throws if the file does not exist, so a missing picture fails here as well.
  for (const std::filesystem::path& png : saved) EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

}  // namespace
