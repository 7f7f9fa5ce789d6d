// The items through the real renderer, saved as PNGs to look at: every item picture on one
// sheet, the pig swinging in each pose, the state markers and a stuck item.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/items/item_hits.h"
#include "combat/items/item_kinds.h"
#include "combat/items/item_pictures.h"
#include "combat/items/pogo_stick.h"
#include "combat/pig/item_placement.h"
#include "combat/pig/player.h"
#include "combat/pig/poses.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "support/picture_backend.h"
#include "support/picture_game.h"
#include "support/picture_labels.h"

namespace {

using test::PictureFolder;

TEST(ItemPictures, EveryItemPiecesStuckPictureAndMarkerOnOneSheet) {
  test::PictureBackend picture;
  ASSERT_TRUE(picture.backend->Ok());
  eng::Renderer& screen = picture.backend->renderer();
  const eng::SpriteRegistry& sprites = picture.assets.sprites;
  screen.BeginFrame(eng::View{0, 0, 1280, 720}, eng::Color{74, 110, 80});
  test::SheetPen pen{50, 50, 70, 84, 108, 1220};
  test::DrawSheets(
      screen, sprites,
      {{"sprite_axe_new", 1, 0.6f},        {"sprite_rig_axe", 1, 0.6f},        {"sprite_pogo", 1, 0.6f},
       {"sprite_chainsaw", 1, 0.6f},       {"sprite_chainsaw_swingable", 1, 0.6f}, {"sprite_weapon_pirate_sword", 1, 0.6f},
       {"sprite_weapon_baton", 1, 0.6f},   {"sprite_weapon_hammer", 1, 0.6f},  {"sprite_weapon_stick", 1, 0.6f},
       {"sprite_weapon_fish", 1, 0.6f},    {"sprite_weapon_purse", 1, 0.6f},   {"sprite_weapon_telescope", 1, 0.6f},
       {"sprite_rig_basket", 1, 0.6f},     {"sprite_rig_ball", 1, 0.6f},       {"sprite_rig_pokeball", 1, 0.6f},
       {"sprite_skater_hat", 1, 0.6f},     {"sprite_axe_head", 1, 1},          {"sprite_axe_handle", 1, 1},
       {"pogo_head", 1, 1},                {"pogo_handle", 1, 1},              {"sprite_chainsaw_blade", 1, 1},
       {"sprite_chainsaw_handle", 1, 1},   {"sprite_scimitar_blade", 1, 1},    {"sprite_scimitar_handle", 1, 1},
       {"baton_head", 1, 1},               {"baton_handle", 1, 1},             {"hammer_head", 1, 1},
       {"hammer_handle", 1, 1},            {"stick_head", 1, 1},               {"stick_handle", 1, 1},
       {"sprite_broken_skate1", 1, 1},     {"sprite_broken_skate2", 1, 1},     {"stuck_axe", 2, 0.6f},
       {"stuck_pogo", 2, 0.6f},            {"stuck_chainsaw", 2, 0.6f},        {"stuck_sword", 2, 0.6f},
       {"sprite_axe_indicators", 2, 1},    {"pogo_stick_trail", 1, 0.6f},      {"item_icons", 4, 1}},
      pen);
  const std::filesystem::path png = test::SaveSheet(screen, "item_sheets");
  // An empty path means that saving failed. The test has to stop here, because file_size throws
  // for a file that does not exist.
  ASSERT_FALSE(png.empty());
  // A sheet of plain background compresses to very little, so the size is a rough sign that
  // pictures were drawn. Whether they look right is left to the eye.
  EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
}

// Runs a whole game with a drawing backend and a pig that is posed by hand. Tests arrange the
// scene and call Snap, which collects file paths in saved, and TearDown then checks the files.
class ItemScene : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(game.Ok());
    eng::GotoScene(kRoomGame);
    // The pig is looked up only after these steps, once the scene has been entered and has run. If
    // it is missing, the assertion below ends the setup and gtest skips the test body.
    game.Step(50);
    pig = game.world().First<Player>();
    ASSERT_NE(pig, nullptr);
    pig->maxHp = pig->hp = 1000;
    pig->controllable = false;  // posed by hand
    ConfigInstance()->familySafe = false;
  }
  void Snap(const std::string& name) {
    // The picture is only requested here and taken from the next frame, so the step has to follow.
    // Anything to be shown must be in place before Snap is called.
    ASSERT_TRUE(test::SaveNextFrame(game.backend().renderer(), "items_" + name, saved)) << name;
    game.Step();
  }
  void TearDown() override {
    for (const std::filesystem::path& png : saved) EXPECT_GT(std::filesystem::file_size(png), 20'000u) << png;
  }
  PogoStick& Hold(const char* picture) {
    // The old weapon goes first, so repeated calls in a loop do not leave several weapons in the
    // picture.
    if (Item* old = pig->projectile.get()) old->Destroy();
    PogoStick& weapon = eng::Create<PogoStick>(pig->x, pig->y);
    weapon.SetSprite(SpriteIfAny(picture));
    weapon.inHand = true;
    weapon.speed = 0;
    // The link runs both ways: the weapon names the pig as owner, and the pig gets its flag and
    // its reference to the weapon. An item whose pig holds another one is let go, so these must
    // agree.
    weapon.owner = eng::Ref<eng::Instance>(pig);
    pig->hasProjectile = true;
    pig->projectile = eng::Ref<Item>(&weapon);
    return weapon;
  }

  test::PictureGame game{PictureFolder() / "save"};
  Player* pig = nullptr;
  std::vector<std::filesystem::path> saved;
};

TEST_F(ItemScene, EachSwingPoseWithEachTable) {
  for (const char* picture : {"sprite_pogo", "sprite_chainsaw", "sprite_axe_new", "sprite_rig_basket"}) {
    for (int p : {pose::kHold, pose::kSwingForward, pose::kSwingUp, pose::kSwingDown}) {
      Hold(picture);
      pig->SetPose(p);
      // The placement is worked out from the pose, so the pose is set before this call.
      FixProjectilePosition(*pig, *pig->projectile.get());
      CreatePogoHitbox(*pig);
      game.Step(2);
      // The pose is set again because the two steps may have changed it, and the picture is named
      // after p.
      pig->SetPose(p);
      // Keeps what follows the last underscore: sprite_rig_basket gives basket and sprite_axe_new
      // gives new. The four results differ, so no picture overwrites another.
      const std::string name = std::string(picture).substr(std::string(picture).rfind('_') + 1);
      Snap("swing_" + name + "_" + std::to_string(p));
      // A trail outlives the few frames between pictures and would otherwise show up in the next
      // pose.
      eng::ForEach<PogoStickTrail>([](PogoStickTrail& t) { t.Destroy(); });
    }
  }
}

TEST_F(ItemScene, MarkersAndAStuckItem) {
  ProjectileAxe& danger = eng::Create<ProjectileAxe>(pig->x - 200, pig->y - 40);
  danger.direction = 0;
  // Nearly still: about 0.05 px over the five steps until the picture is taken. It stays left of
  // the pig, heading toward it, and so keeps its dangerous state.
  danger.speed = 0.01;
  danger.angle = 90;
  ProjectileAxe& catchable = SpawnProjectile(pig->x + 120, pig->y - 120, "axe", 90, 0.5);
  EnemyWolf& wolf = eng::Create<EnemyWolf>(pig->x + 260, global.groundPos);
  wolf.hp = 100;
  // A standing wolf that throws nothing keeps its place and adds no further items to the picture.
  wolf.walking = false;
  wolf.canThrow = false;
  game.Step();
  ProjectileAxe& thrown = eng::Create<ProjectileAxe>(wolf.x - 20, wolf.y - 10);
  thrown.stuckSprite = ProjectileStuckSprite(thrown.sprite);
  thrown.safe = true;
  thrown.direction = 0;
  // The hit is called directly instead of flying the axe into the wolf. The stuck picture
  // therefore has to be chosen on the axe beforehand.
  ProjectileHitsEnemy(thrown, wolf);
  game.Step(3);
  EXPECT_EQ(wolf.stuckProjectile, SpriteIfAny("stuck_axe"));
  EXPECT_TRUE(catchable.catchable);
  EXPECT_FALSE(danger.catchable);
  Snap("markers_and_stuck_axe");
}

}  // namespace
