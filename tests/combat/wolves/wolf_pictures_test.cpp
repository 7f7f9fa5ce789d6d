// The wolves through the real renderer, saved as PNGs to look at: every wolf frame, hat and
// head on one picture, and frames of a fight (a flung wolf, a beheading, huggers, a pogo wolf).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/hits/blow.h"
#include "combat/hits/take_hit.h"
#include "combat/pig/player.h"
#include "combat/pig/poses.h"
#include "combat/wolves/hugging_wolf.h"
#include "combat/wolves/pogo_wolf.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "support/picture_backend.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

using test::PictureFolder;

// Builds the sheet from a list of sprite names, each with a count and a scale. An empty path from
// the helper ends the test here, because file_size throws for a file that does not exist.
TEST(WolfPictures, EveryWolfFrameHatAndHeadOnOnePicture) {
  const std::filesystem::path png = test::SheetPicture("wolf_frames", {40, 40, 50, 76, 98, 1220},
                   {{"sprite_w_basic", 17, 0.33f}, {"sprite_wolf_dead", 2, 0.33f}, {"sprite_wolf_jumpy", 4, 0.33f},
                    {"wolf_hugging", 10, 0.33f}, {"wolf_pogo", 4, 0.33f}, {"sprite_hats", 15, 0.33f},
                    {"sprite_hat_drops", 15, 0.33f}, {"sprite_dead_head", 1, 0.66f}, {"sprite_rig_basket", 1, 0.5f},
                    {"sprite_pogo", 1, 0.5f}, {"wolf_parts", 4, 1}});
  ASSERT_FALSE(png.empty());
  EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

// The ASSERT leaves only this helper, so after a failed save the test carries on with its next
// scene. The paths in `saved` are measured together at the end of the test.
void Snap(test::PictureGame& game, const std::string& name, std::vector<std::filesystem::path>& saved) {
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "wolf_fight_" + name, saved)) << name;
}

// Places the blow 20 pixels to one side of the wolf: for a wolf at 300, side 1 gives 280 and side
// -1 gives 320. Pass the direction from the pig to the wolf, so that the blow lands between the
// two.
Blow BlowAt(const EnemyWolf& wolf, int code, int side) {
  Blow blow;
  blow.x = wolf.x - 20 * side;
  blow.y = wolf.y;
  blow.code = code;
  return blow;
}

TEST(WolfPictures, FramesOfAFight) {
  test::PictureGame game(PictureFolder() / "save");
  ASSERT_TRUE(game.Ok());
  eng::GotoScene(kRoomGame);
  game.Step(50);
  Player* pig = game.world().First<Player>();
  ASSERT_NE(pig, nullptr);
  pig->maxHp = pig->hp = 1000;
  ConfigInstance()->familySafe = false;
  std::vector<std::filesystem::path> saved;

  EnemyWolf& flung = eng::Create<EnemyWolf>(pig->x + 120, global.groundPos);
  flung.hat = 4;
  EnemyWolf& walker = eng::Create<EnemyWolf>(pig->x - 420, global.groundPos);
  walker.hat = 4;
  game.Step(2);
  EnemyTakesHit(flung, BlowAt(flung, pose::kTurnedFirst, 1));
  game.Step(6);
  EXPECT_TRUE(flung.knockBack);
  Snap(game, "flung", saved);
  game.Step(60);

  EnemyWolf& victim = eng::Create<EnemyWolf>(pig->x - 110, global.groundPos);
  // One hit point left, so the single air kick below is enough to kill.
  victim.hp = 1;
  game.Step(2);
  Blow kick = BlowAt(victim, pose::kAirKick, -1);
  kick.striker = *pig;
  // The victim stands to the left of the pig, so the strike direction has to agree with the side
  // of -1 given to BlowAt.
  pig->strikeDir = -1;
  EnemyTakesHit(victim, kick);
  game.Step(6);
  EXPECT_TRUE(victim.beheaded);
  Snap(game, "beheading", saved);
  game.Step(60);

  EnemyWolfRat& front = eng::Create<EnemyWolfRat>(pig->x - 30, global.groundPos);
  EnemyWolfRat& back = eng::Create<EnemyWolfRat>(pig->x + 30, global.groundPos);
  game.Step();
  // The starting places are overwritten here to suit the way the pig faces. With dir 1 the front
  // hugger goes to x + 20 facing left and the back one to x - 20 facing right, so both look at the
  // pig. Calling TouchPig directly makes them cling without waiting for a leap.
  for (EnemyWolfRat* hugger : {&front, &back}) {
    hugger->pig = *pig;
    hugger->x = pig->x - 20 * (hugger == &front ? pig->dir * -1 : pig->dir);
    hugger->dir = hugger == &front ? -pig->dir : pig->dir;
    hugger->y = pig->y;
    hugger->attack = true;
    hugger->TouchPig(*pig);
  }
  game.Step(4);
  EXPECT_TRUE(front.hookedToPlayer);
  EXPECT_TRUE(back.onBack);
  Snap(game, "huggers", saved);
  game.Step();

  EnemyWolfPogo& pogo = eng::Create<EnemyWolfPogo>(0, global.groundPos);
  game.Step(20);
  EXPECT_TRUE(pogo.onStick);
  Snap(game, "pogo", saved);
  game.Step();
  for (const std::filesystem::path& png : saved) EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

}  // namespace
