// The vehicles and hazards through the real renderer, saved as PNGs to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/pig/player.h"
#include "combat/pig/player_rig.h"
#include "combat/vehicles/branch.h"
#include "combat/vehicles/firework.h"
#include "combat/vehicles/lamp_post.h"
#include "combat/vehicles/swinging.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "combat/items/item.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy.h"
#include "combat/wolves/enemy_wolf.h"
#include "combat/wolves/firework_buddy.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "flow/enemy_factory.h"
#include "support/picture_backend.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

// Only the file's existence and size are checked here; whether the frames look right is for
// whoever opens the picture.
TEST(VehiclePictures, EveryVehicleAndHazardFrameOnOnePicture) {
  const std::filesystem::path png = test::SheetPicture("vehicle_frames", {60, 60, 110, 120, 130, 1200},
                   {{"sprite_vehicle_skateboard", 4, 0.8f}, {"skateboard_shade", 1, 0.8f}, {"parrot", 4, 0.6f},
                    {"sprite_parrot_wing", 1, 0.8f}, {"barrel", 4, 0.5f}, {"shield", 4, 0.5f},
                    {"sprite_shield_cracks", 3, 0.5f}, {"sprite_shield_parts", 4, 1}, {"wrecking_ball", 4, 0.5f},
                    {"pirate_swing", 4, 0.5f}, {"sprite_lamp_spark_bg", 1, 0.6f}, {"skewered_wolf", 1, 0.6f},
                    {"firework", 4, 0.55f}, {"sprite_chain", 1, 0.3f}});
  ASSERT_FALSE(png.empty());
  // A blank picture packs into a very small PNG, so the size is a rough sign that something was
  // drawn.
  EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

// Into a fight on `level`, the pig standing and beyond harm.
Player* FightOn(test::PictureGame& game, const std::string& level) {
  // The level is written to the config before the room is entered, because the fight is set up
  // from it. The 50 steps let the room change happen and the pig appear.
  ConfigInstance()->level = level;
  ConfigInstance()->familySafe = false;
  eng::GotoScene(kRoomGame);
  game.Step(50);
  Player* pig = game.world().First<Player>();
  if (pig) pig->maxHp = pig->hp = 1000;
  // Null when the room holds no pig, so callers check it before use.
  return pig;
}

// SaveNextFrame only asks for the picture; the step after it draws the frame, so each snap also
// moves the game on by one frame. A failed assertion here leaves this helper, not the calling
// test.
void Snap(test::PictureGame& game, const std::string& name, std::vector<std::filesystem::path>& saved) {
  ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "vehicle_fight_" + name, saved)) << name;
  game.Step();
}

TEST(VehiclePictures, EachLevelsHazardsInAFight) {
  test::PictureGame game(test::PictureFolder() / "save");
  ASSERT_TRUE(game.Ok());
  std::vector<std::filesystem::path> saved;

  Player* pig = FightOn(game, kLevelForest);
  ASSERT_NE(pig, nullptr);
  // Held by a Ref because the rocket may go away during the steps.
  const eng::Ref<Firework> rocket(eng::Create<Firework>(0, 0));
  game.Step(150);
  EXPECT_NE(rocket.get(), nullptr);
  Snap(game, "forest_rocket", saved);
  // Its low pass, with the rider astride, left of the pig.
  for (int frame = 0; frame < 600 && rocket.get() && !(rocket->attackMode && rocket->x > pig->x - 300); ++frame) {
    game.Step();
  }
  // The loop also stops when the rocket is gone, so it is checked again before the picture.
  ASSERT_NE(rocket.get(), nullptr);
  Snap(game, "forest_rocket_low", saved);
  EnemyWolf& flung = eng::Create<EnemyWolf>(120, global.groundPos);
  // The flight is set by hand instead of through a blow: upward at 14 with a slight drift to the
  // left.
  flung.knockBack = true;
  flung.vSpeed = 14;
  flung.kbSpeed = -1;
  game.Step(12);
  Snap(game, "forest_branch", saved);

  // Entering the room again starts another fight, so the pig of the forest must not be used any
  // longer and the pointer is replaced.
  pig = FightOn(game, kLevelCity);
  ASSERT_NE(pig, nullptr);
  const eng::Ref<eng::Instance> ball(*Spawn(kKindWreckingBall, 100));
  Spawn(kKindSwatWolf, 900);
  Spawn(kKindSkaterWolf, 100);
  game.Step(70);
  EXPECT_NE(ball.get(), nullptr);
  LampPost* post = game.world().First<LampPost>();
  ASSERT_NE(post, nullptr);
  // The cast is unchecked, so the kind spawned here has to be one built on BodyCore.
  auto& lit = static_cast<BodyCore&>(*Spawn(kKindPoliceWolf, post->x + 20));
  game.Step(20);
  // The wolf is marked as knocked and then given to the post directly, which saves steering a real
  // flight into it.
  lit.kb = true;
  LampPostCatches(*post, lit);
  game.Step(8);
  Snap(game, "city_ball_lamp_swat_skater", saved);

  pig = FightOn(game, kLevelPirateShip);
  ASSERT_NE(pig, nullptr);
  eng::Create<VehicleParrot>(200, 0);
  eng::Create<VehicleParrot>(1100, 0);
  const eng::Ref<eng::Instance> barrel(*Spawn(kKindPirateBarrel, 1000));
  Spawn(kKindPirateSwing, 1000);
  game.Step(40);
  EXPECT_NE(barrel.get(), nullptr);
  Snap(game, "ship_parrots_swing_barrel", saved);
  // A rig pig of online play beside the pig, dressed and walking, with the hazards cleared away.
  game.world().ForEach<Vehicle>([](Vehicle& v) { v.Destroy(); });
  game.world().ForEach<Enemy>([](Enemy& e) { e.Destroy(); });
  game.world().ForEach<Item>([](Item& i) { i.Destroy(); });
  // One step lets the removals take effect before the rig is made and photographed.
  game.Step();
  PlayerRig& rig = eng::Create<PlayerRig>(pig->x + 160, global.groundPos + 24);
  game.Step(4);
  // Walking is set straight on the rig, as no online partner drives it here.
  rig.rightCheck = true;
  rig.hSpeed = 2;
  game.Step(10);
  Snap(game, "rig_pig", saved);
  // Checked at the end, so a poor picture does not keep the later ones from being made.
  for (const std::filesystem::path& png : saved) EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

}  // namespace
