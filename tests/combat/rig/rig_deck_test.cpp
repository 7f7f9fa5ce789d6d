// The stun's stars and the ship's deck under a rig wolf.
#include <gtest/gtest.h>

#include "flow/platform.h"
#include "rig_fight.h"

namespace {

using rigtest::RigFight;

// Stars emitted into the main particle system in the frame just stepped.
int NewStars() {
  eng::ParticleWorld& particles = eng::TheWorld().particles();
  const eng::ParticleType* star = particles.Type(global.stars);
  const eng::ParticleSystem* main = particles.System(global.ps);
  // Without the star type or the main system there is nothing to count, so the answer is zero.
  if (!star || !main) return 0;
  int n = 0;
  // The main system may hold other particles, so the sprite picks out the stars, and an age of at
  // most 1 keeps the count to this frame's.
  for (const eng::Particle& p : main->particles()) n += (p.age <= 1 && p.sprite == star->sprite) ? 1 : 0;
  return n;
}

TEST_F(RigFight, AStunLongerThanTenFramesShowsAStarEveryThirdFrame) {
  for (int stun : {10, 30}) {
    SCOPED_TRACE(stun);
    Start(kModeClassic);
    BodyCore& body = Rig("ladyWolf", Pig().x - 500);
    body.routine = RigRoutine::None;
    Landed(body);
    body.stunTime = stun;
    SwitchToAct(body, act::kStun, stun);
    int stars = 0;
    for (int n = 0; n < stun; ++n) {
      sim->Step();
      stars += NewStars();
    }
    EXPECT_EQ(body.act, act::kThink);
    // A stun of 30 frames gives 30 / 3 = 10 stars, while one of exactly 10 gives none, since the
    // limit itself is not past it.
    EXPECT_EQ(stars, stun > 10 ? stun / 3 : 0);
  }
}

// The deck stands as the ship places it: its top 174 px above the wolves' line.
Platform& Deck(double left) { return eng::Create<Platform>(left, global.groundPos - 174); }

// The wolf starts 200 px left of the deck and walks right toward the pig, so it crosses the whole
// deck.
TEST_F(RigFight, TheDeckLiftsAWolfWalkingOntoItsLeftHalfAndItHopsOffTheRight) {
  ToughPig();
  Platform& deck = Deck(Pig().x - 700);
  BodyCore& body = Rig("ladyWolf", Pig().x - 900);
  const double plainLine = global.groundPos + 32;
  ASSERT_GE(StepUntil([&] { return body.onPlatform && body.abovePlatform; }, 300), 0);
  EXPECT_LT(body.x, deck.left + deck.width / 2);
  // The plain line is groundPos + 32, so the lifted one is groundPos - 200, which is 26 px above
  // the deck's top.
  EXPECT_DOUBLE_EQ(body.gY, plainLine - 232);
  ASSERT_GE(StepUntil([&] { return !body.onPlatform; }, 300), 0);
  EXPECT_GE(body.x, deck.right - deck.paddingRight);
  EXPECT_LT(body.vSpeed, 0);  // the hop off
  sim->Step();
  EXPECT_DOUBLE_EQ(body.gY, plainLine);
}

TEST_F(RigFight, AWolfKilledOnTheDeckFallsOffToTheLeftSpinning) {
  Platform& deck = Deck(Pig().x - 500);
  BodyCore& body = Rig("ladyWolf", deck.left + 100);
  body.routine = RigRoutine::None;
  body.hSpeed = 0;
  // It starts 14 px above its line on the deck, so it has a short fall before its first landing.
  body.y = deck.top - 40;
  ASSERT_GE(StepUntil([&] { return body.onPlatform && !body.firstLand; }, 100), 0);
  body.dead = true;
  body.vSpeed = -5;
  const double x = body.x;
  sim->Step(3);
  EXPECT_DOUBLE_EQ(body.hSpeed, -5);
  EXPECT_DOUBLE_EQ(body.kbAngle, 5);
  EXPECT_LT(body.x, x - 10);
}

}  // namespace
