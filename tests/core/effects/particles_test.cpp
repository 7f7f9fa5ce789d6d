/*
 * Checks the shared particle systems and types that the other effects reach through ids in the
 * globals. It covers the depths and settings they are given, and then how clearing differs from
 * cleanup: clearing empties systems but keeps them, while cleanup destroys them and must tolerate
 * being called again. The super front system is spared by both.
 */
#include <gtest/gtest.h>

#include "core/effects/particles.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "support/effects_fixture.h"

namespace {

using test::EffectsTest;

TEST_F(EffectsTest, SystemsSitAtTheirDepths) {
  EXPECT_EQ(System(global.psSuperFront).depth(), -1004);
  EXPECT_EQ(System(global.ps).depth(), -999);
  EXPECT_EQ(System(global.psPlayerFront).depth(), -11);
  EXPECT_EQ(System(global.psBack).depth(), 100);
}

TEST_F(EffectsTest, TypesCarryTheirPicturesAndMotion) {
  EXPECT_EQ(Type(global.blood).sprite, SpriteIfAny("particle_blood"));
  EXPECT_EQ(Type(global.bloodStars).sprite, SpriteIfAny("particle_star"));
  EXPECT_EQ(Type(global.dust).sprite, SpriteIfAny("dust_forest"));
  EXPECT_TRUE(Type(global.confeti).randomFrame);
  EXPECT_FALSE(Type(global.leaves).randomFrame);
  EXPECT_TRUE(Type(global.waterDrops).angleFollowsMotion);
  EXPECT_DOUBLE_EQ(Type(global.sparks).gravity, 0.4);
  EXPECT_EQ(Type(global.woodParts).lifeMin, 80);
  EXPECT_EQ(Type(global.woodParts).lifeMax, 120);
  EXPECT_DOUBLE_EQ(Type(global.smoke).alpha[1], 0.7);
  EXPECT_DOUBLE_EQ(Type(global.feathers).angle.wobble, 30);
  // The sprite comparisons above would also hold if both sides were kNoSprite, so this makes sure
  // that each type really has a picture.
  for (int type : {global.blood, global.smoke, global.confeti, global.puf, global.sparks, global.woodParts,
                   global.feathers, global.waterDrops, global.leaves, global.starSparks, global.stars, global.hearts,
                   global.dust, global.bloodStars})
    EXPECT_NE(Type(type).sprite, eng::kNoSprite) << "type " << type;
}

TEST_F(EffectsTest, ClearSparesTheSuperFrontSystem) {
  // Each system gets three particles, so a spared system is told apart from one that was empty all
  // along.
  for (int system : {global.ps, global.psSuperFront, global.psPlayerFront, global.psBack})
    sim.world().particles().Emit(system, global.feathers, 100, 100, 3);
  ParticlesClear();
  EXPECT_EQ(Live(global.ps), 0);
  EXPECT_EQ(Live(global.psPlayerFront), 0);
  EXPECT_EQ(Live(global.psBack), 0);
  EXPECT_EQ(Live(global.psSuperFront), 3);
}

TEST_F(EffectsTest, CleanupDestroysThreeSystemsOnce) {
  // The ids are copied first because cleanup resets the global to -1, and the old ids are needed
  // to ask whether the systems are gone.
  const int main = global.ps, back = global.psBack, nearPig = global.psPlayerFront;
  ParticlesCleanup();
  EXPECT_EQ(global.ps, -1);
  for (int system : {main, back, nearPig}) EXPECT_EQ(sim.world().particles().System(system), nullptr);
  EXPECT_NE(sim.world().particles().System(global.psSuperFront), nullptr);
  // The second cleanup and the clear find their systems already destroyed. Comparing the log size
  // shows that they pass over them without a message.
  const std::size_t logged = sim.logLines().size();
  ParticlesCleanup();
  ParticlesClear();
  EXPECT_EQ(sim.logLines().size(), logged);
  EXPECT_NE(sim.world().particles().System(global.psSuperFront), nullptr);
}

}  // namespace
