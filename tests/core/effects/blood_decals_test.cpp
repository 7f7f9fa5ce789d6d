/*
 * Checks how blood splats are placed, aged and drawn. AddBloodDecal finds the Decals object by
 * itself and writes into its list of slots, taking a free slot first and growing the list only
 * when none is left. A slot then grows, holds and fades until it counts as free again. The tests
 * read the slots directly, so each one creates its Decals object before it expects a splat.
 */
#include "core/effects/blood_decals.h"

#include <gtest/gtest.h>

#include "core/screen/camera.h"
#include "core/startup/config.h"
#include "support/effects_fixture.h"

namespace {

using test::EffectsTest;

TEST_F(EffectsTest, FirstDecalReusesTheFreeSlotAndGrowsIn) {
  Decals& decals = eng::Create<Decals>(0, 0);
  AddBloodDecal(500, 470, 2);
  // The list starts with one free slot, which is why the first splat leaves the size at 1.
  ASSERT_EQ(decals.slots.size(), 1u);
  const DecalSlot& first = decals.slots[0];
  EXPECT_EQ(first.x, 500);
  EXPECT_EQ(first.frame, 2);
  EXPECT_DOUBLE_EQ(first.scale, 0.1);
  EXPECT_DOUBLE_EQ(first.alpha, 1);
  EXPECT_GE(first.hold, 360);
  EXPECT_LE(first.hold, 410);
  EXPECT_EQ(first.hold % 5, 0);

  // While the first still shows, the next is appended at full size for a short hold.
  AddBloodDecal(600, 470);
  ASSERT_EQ(decals.slots.size(), 2u);
  EXPECT_DOUBLE_EQ(decals.slots[1].scale, 1);
  EXPECT_EQ(decals.slots[1].hold, 120);
  EXPECT_GE(decals.slots[1].frame, 0);
  EXPECT_LE(decals.slots[1].frame, 5);
}

TEST_F(EffectsTest, FadedSlotsAreReusedInOrderBeforeTheListGrows) {
  Decals& decals = eng::Create<Decals>(0, 0);
  // Fresh slots are free. An alpha of 1 makes the first busy, so the splats go to slots 1 and 2,
  // and the third finds nothing free and is appended.
  decals.slots = {DecalSlot{}, DecalSlot{}, DecalSlot{}};
  decals.slots[0].alpha = 1;
  decals.slots[2].alpha = 0.1;  // faded just far enough
  AddBloodDecal(10, 20, 0);
  AddBloodDecal(30, 40, 1);
  ASSERT_EQ(decals.slots.size(), 3u);
  EXPECT_EQ(decals.slots[1].x, 10);
  EXPECT_EQ(decals.slots[2].x, 30);
  AddBloodDecal(50, 60, 3);
  EXPECT_EQ(decals.slots.size(), 4u);
}

TEST_F(EffectsTest, MobileDecalsHoldShorter) {
  // The config has to exist before the splats are added, since their hold times are chosen at that
  // moment.
  Config& config = eng::Create<Config>(0, 0);
  config.mobile = true;
  Decals& decals = eng::Create<Decals>(0, 0);
  AddBloodDecal(500, 470);
  AddBloodDecal(520, 470);
  EXPECT_GE(decals.slots[0].hold, 180);
  EXPECT_LE(decals.slots[0].hold, 300);
  EXPECT_EQ(decals.slots[0].hold % 6, 0);
  EXPECT_EQ(decals.slots[1].hold, 60);
}

TEST_F(EffectsTest, DeadZonesAndMissingDecalObjectRefuseSplats) {
  AddBloodDecal(500, 470);  // no decal object: nothing, no failure
  Camera& camera = eng::Create<Camera>(0, 0);
  camera.deadZone = {164};
  camera.deadZoneWidth = {180};
  Decals& decals = eng::Create<Decals>(0, 0);
  AddBloodDecal(200, 470);
  // The zone covers 164 up to but not including 164 + 180 = 344, so 343 is refused and 344 is
  // accepted.
  AddBloodDecal(164 + 180 - 1, 470);
  EXPECT_TRUE(decals.slots[0].Free());
  AddBloodDecal(344, 470);
  EXPECT_FALSE(decals.slots[0].Free());
  EXPECT_EQ(decals.slots[0].x, 344);
}

TEST_F(EffectsTest, DecalGrowsThenHoldsThenFades) {
  // Scale 0.1, hold 3 and alpha 1: nine calls bring the scale to 1, three use up the hold, and
  // only then does the alpha begin to fall.
  DecalSlot slot{0, 0, 0, 0.1, 3, 1};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(slot.hold, 3) << "a growing decal does not count down its hold";
    slot.Age();
  }
  EXPECT_NEAR(slot.scale, 1, 1e-9);
  for (int i = 0; i < 3; ++i) slot.Age();
  EXPECT_EQ(slot.hold, 0);
  EXPECT_DOUBLE_EQ(slot.alpha, 1);
  // Eight steps leave about 0.2, still visible. The ninth lands a hair above 0.1 in doubles, so
  // the test for a free slot needs some tolerance.
  for (int i = 0; i < 8; ++i) slot.Age();
  EXPECT_FALSE(slot.Free());
  slot.Age();
  EXPECT_TRUE(slot.Free());  // 1 - 9 x 0.1 counts as 0.1
}

TEST_F(EffectsTest, DecalsDrawOnlyVisibleSlots) {
  Decals& decals = eng::Create<Decals>(0, 0);
  // The count below picks draw calls by this sprite, so it has to be a real one.
  ASSERT_NE(decals.sprite, eng::kNoSprite);
  AddBloodDecal(500, 470, 4);
  decals.slots.push_back({700, 470, 1, 1, 0, 0.05});  // faded
  sim.Step(1);
  int splats = 0;
  for (const eng::DrawCall& call : sim.draws())
    if (call.sprite.sprite == decals.sprite) {
      ++splats;
      EXPECT_EQ(call.sprite.frame, 4);
      EXPECT_EQ(call.sprite.x, 500);
    }
  EXPECT_EQ(splats, 1);
}

}  // namespace
