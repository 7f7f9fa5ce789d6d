// A weapon's own strike box and the two pieces of a broken weapon.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "combat/items/pogo_pieces.h"
#include "combat/pig/poses.h"
#include "core/ids.h"
#include "item_fight.h"

namespace {

using itemtest::ItemFight;

// The eng::Ref turns null once its object is gone, so it can be read after the box has removed
// itself. The box is still there after one step and gone after the second, which is how its life
// of two frames is counted.
TEST_F(ItemFight, AWeaponsStrikeBoxIsAMeleeStrikeThatLastsTwoFrames) {
  const eng::Ref<PogoStickHitbox> box = eng::Create<PogoStickHitbox>(Pig().x + 40, Pig().y);
  EXPECT_EQ(box->idx, strike::kMeleeWeapon);
  EXPECT_EQ(box->hits, 0);
  sim->Step();
  EXPECT_NE(box.get(), nullptr) << "its second frame";
  sim->Step();
  EXPECT_EQ(box.get(), nullptr);
}

// The weapon is moved to 0 by hand so that any placing by CreatePogoHitbox shows in its x. The
// same call is made twice without a step between, so the box's presence is the one thing that
// differs.
TEST_F(ItemFight, NoTrailIsMadeWhileAStrikeBoxExists) {
  PogoStick& weapon = HoldWeapon("sprite_pogo");
  Pig().SetPose(pose::kSwingForward);
  const eng::Ref<PogoStickHitbox> box = eng::Create<PogoStickHitbox>(Pig().x + 40, Pig().y);
  weapon.x = weapon.y = 0;
  CreatePogoHitbox(Pig());
  EXPECT_EQ(sim->world().Count<PogoStickTrail>(), 0);
  EXPECT_EQ(weapon.x, 0) << "nor is the weapon placed";
  box->Destroy();
  CreatePogoHitbox(Pig());
  EXPECT_EQ(sim->world().Count<PogoStickTrail>(), 1);
  EXPECT_NE(weapon.x, 0);
}

// The maker returns a base reference, so one loop can drive the plain item and both pieces through
// the same ProjectileAxe calls.
struct PieceCase {
  std::string name;
  std::function<ProjectileAxe&(double, double)> make;
  bool sticks;
  int battableFrom;  // the first step in which a swing may bat it (its making frame is its first)
};

TEST_F(ItemFight, BrokenPiecesNeverStickAndTheBladeWaitsBeforeItCanBeBatted) {
  const PieceCase cases[] = {
      {"a plain flying item", [](double x, double y) -> ProjectileAxe& { return eng::Create<ProjectileAxe>(x, y); },
       true, 0},
      {"the blade", [](double x, double y) -> ProjectileAxe& { return eng::Create<PogoBlade>(x, y); }, false, 5},
      {"the handle", [](double x, double y) -> ProjectileAxe& { return eng::Create<PogoHandle>(x, y); }, false, 0},
  };
  for (const PieceCase& c : cases) {
    ProjectileAxe& piece = c.make(Pig().x, 100);
    piece.SetSprite(SpriteIfAny("sprite_pogo"));  // a picture that has a stuck picture
    piece.speed = 0;
    // Frames are counted from 1, after the step. For the blade, with battableFrom 5, frames 1 to 4
    // must read false and 5 to 8 true; with 0 the flag must be true from frame 1.
    for (int frame = 1; frame <= 8; ++frame) {
      sim->Step();
      EXPECT_EQ(piece.canBeReflected, frame >= c.battableFrom) << c.name << " in frame " << frame;
    }
    EXPECT_EQ(piece.stuckSprite != eng::kNoSprite, c.sticks) << c.name;
    ProjectileAxe& again = piece.MakeAnother(0, 0);
    // On a reference typeid gives the type of the actual object, so a blade that came back as a
    // plain ProjectileAxe would fail here.
    EXPECT_EQ(typeid(again), typeid(piece)) << c.name << ": thrown again as itself";
    again.Destroy();
    piece.Destroy();
  }
}

}  // namespace
