// Rig wolves through the real renderer, saved as PNGs to look at: every kind walking, winding
// up and stunned.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/pig/player.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/poses.h"
#include "combat/rig/rig_weapon.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_setup.h"
#include "core/globals.h"
#include "core/ids.h"
#include "support/picture_backend.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

const std::vector<std::string> kKinds{"footballWolf", "pokeWolf",       "grannyWolf",    "policeWolf",
                                      "swatWolf",     "tophatWolf",     "ladyWolf",      "woodCutter",
                                      "enemyFisherman", "pirateSword",  "pirateCaptain", "skaterWolf",
                                      "chainsawWolf", "wreckingWolf",   "basicRig"};

// Five wolves of the kinds from `first`, standing in a row facing the pig on the right, apart
// enough that each reads on its own.
std::vector<BodyCore*> Row(std::size_t first, double pigX) {
  std::vector<BodyCore*> row;
  for (std::size_t i = first; i < kKinds.size() && row.size() < 5; ++i) {
    BodyCore& body = eng::Create<BodyCore>(pigX - 500 + 95 * static_cast<double>(row.size()), global.groundPos);
    body.ID = kKinds[i];
    EnemySetup(body);
    body.routine = RigRoutine::None;  // they stand for the picture
    body.hSpeed = 0;
    row.push_back(&body);
  }
  return row;
}

TEST(RigPictures, EveryKindWalkingWindingUpAndStunned) {
  test::PictureGame game(test::PictureFolder() / "save");
  ASSERT_TRUE(game.Ok());
  eng::GotoScene(kRoomGame);
  game.Step(50);
  Player* pig = game.world().First<Player>();
  ASSERT_NE(pig, nullptr);
  pig->maxHp = pig->hp = 100000;
  std::vector<std::filesystem::path> saved;
  for (std::size_t first = 0; first < kKinds.size(); first += 5) {
    std::vector<BodyCore*> row = Row(first, pig->x);
    game.Step(40);
    ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "rig_walk_" + std::to_string(first), saved));
    game.Step();
    for (BodyCore* body : row) {
      RigWindup(*body);
      body->act = act::kAttack;
    }
    game.Step(6);
    ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "rig_windup_" + std::to_string(first), saved));
    game.Step();
    for (BodyCore* body : row) {
      RigKnockback(*body, 0, -3);
      body->stunTime = 60;
    }
    game.Step(30);
    ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "rig_stun_" + std::to_string(first), saved));
    game.Step();
    for (BodyCore* body : row) body->Destroy();
  }
  for (const auto& png : saved) EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

}  // namespace
