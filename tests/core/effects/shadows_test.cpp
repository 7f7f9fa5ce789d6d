/*
 * Checks how large a shadow is at a given height, and then how the shadows instance draws it for
 * the casters in the world. The scale functions are tested alone with plain numbers, where an
 * empty result means no shadow. The drawing tests step the world and pick out the shadow sprite's
 * draw calls, whose order shows which group of casters is drawn first.
 */
#include "core/effects/shadows.h"

#include <gtest/gtest.h>

#include "combat/pig/player.h"
#include "combat/vehicles/branch.h"
#include "combat/vehicles/lamp_post.h"
#include "combat/vehicles/scenery_props.h"
#include "core/globals.h"
#include "support/effects_fixture.h"

namespace {

// Height is the distance above the ground, negative when below it. An empty expected value means
// that no shadow is drawn.
struct PigCase {
  double height;
  bool dead, duck, jointed;
  double scale;
  std::optional<double> expected;
};

TEST(ShadowScaleTest, Pig) {
  // The standing rows fit a loss of 0.03 for each whole 10 px: 30 and 39 both give 1.2 - 0.09 =
  // 1.11. At 390 that would leave 0.03, but the shadow is held at 0.2, and at 400 it is gone. A
  // ducking pig keeps 0.8 at both heights, and the last argument multiplies the result.
  const PigCase cases[] = {
      {0, false, false, false, 1, 1.2},   {30, false, false, false, 1, 1.11}, {39, false, false, false, 1, 1.11},
      {30, false, true, false, 1, 0.8},   {300, false, true, false, 1.5, 1.2}, {390, false, false, false, 1, 0.2},
      {400, false, false, false, 1, {}},  {-15, false, false, false, 1, 1.2}, {-15, true, false, false, 1, 1.23},
      {0, false, false, true, 1, 0.9},    {300, false, false, true, 1, {}},   {30, false, false, false, 2, 2.22},
  };
  for (const PigCase& c : cases) {
    const auto got = PigShadowScale(c.height, c.dead, c.duck, c.jointed, c.scale);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << "height " << c.height;
    if (got) {
      EXPECT_NEAR(*got, *c.expected, 1e-9) << "height " << c.height;
    }
  }
}

TEST(ShadowScaleTest, BallsWolvesBodiesAndVehicles) {
  // A ball's shadow stops shrinking at 0.1 and has no empty result, unlike the others, which give
  // none below the ground.
  EXPECT_NEAR(BallShadowScale(0), 0.7, 1e-9);
  EXPECT_NEAR(BallShadowScale(9), 0.1, 1e-9);
  EXPECT_NEAR(BallShadowScale(12), 0.1, 1e-9);
  EXPECT_NEAR(*WolfShadowScale(0, false), 1, 1e-9);
  EXPECT_NEAR(*WolfShadowScale(25, true), 0.74, 1e-9);
  EXPECT_FALSE(WolfShadowScale(-1, false));
  EXPECT_FALSE(WolfShadowScale(340, false));
  EXPECT_NEAR(*SizedShadowScale(0, 1), 0.8, 1e-9);
  EXPECT_NEAR(*SizedShadowScale(1000, 2), 0.6, 1e-9);
  EXPECT_FALSE(SizedShadowScale(-5, 1));
}

using test::EffectsTest;

// The draws are returned in the order they were made, so callers can check which caster came
// first.
std::vector<eng::SpriteDraw> ShadowDraws(sim::Sim& s, const Shadows& shadows) {
  std::vector<eng::SpriteDraw> out;
  for (const eng::DrawCall& call : s.draws())
    if (call.type == eng::DrawCall::Type::Sprite && call.sprite.sprite == shadows.sprite) out.push_back(call.sprite);
  return out;
}

TEST_F(EffectsTest, ShadowsDrawThePigOnTheGround) {
  global.ground = 464;
  global.groundPos = 400;  // the pig falls toward it
  Shadows& shadows = eng::Create<Shadows>(0, 0);
  Player& pig = eng::Create<Player>(640, 370);
  pig.gY = 400;
  pig.frame = 8;
  pig.dir = -1;
  sim.Step();
  const eng::DrawCall* shadow = nullptr;
  for (const eng::DrawCall& call : sim.draws())
    if (call.type == eng::DrawCall::Type::Sprite && call.sprite.sprite == shadows.sprite) shadow = &call;
  ASSERT_NE(shadow, nullptr);
  // The height is 400 - 370 = 30, which gives 1.11. The shadow itself is placed at 464, the global
  // ground, and 2 px to the side the pig faces.
  EXPECT_NEAR(shadow->sprite.xscale, 1.11, 1e-6);
  EXPECT_EQ(shadow->sprite.x, 638);
  EXPECT_EQ(shadow->sprite.y, 464);
  pig.y = 0;  // 400 px up: no shadow
  pig.vSpeed = 0;
  sim.Step();
  for (const eng::DrawCall& call : sim.draws()) EXPECT_NE(call.sprite.sprite, shadows.sprite);
}

// A pig's stand-in: any caster of the pigs' group, its shadow shrinking as it rises.
struct RisingCaster : eng::Instance, ShadowCaster {
  // The scale is 1 at y 400 and 0.5 at y 200, so moving the caster up changes its shadow in a
  // known way.
  std::optional<ShadowSpot> Shadow() const override { return ShadowSpot{x, 464, y / 400, ShadowGroup::Pig}; }
};

TEST_F(EffectsTest, LampPostsCastAFixedFullShadowAfterThePigs) {
  Shadows& shadows = eng::Create<Shadows>(0, 0);
  eng::Create<LampPost>(164, 386);
  LampPost& right = eng::Create<LampPost>(1116, 386);
  right.dir = -1;
  RisingCaster& pig = eng::Create<RisingCaster>(640, 400);
  // The second frame repeats the checks with a smaller pig shadow, which would show if its scale
  // carried over to the posts drawn after it.
  for (int frame = 0; frame < 2; ++frame) {
    sim.Step();
    const std::vector<eng::SpriteDraw> drawn = ShadowDraws(sim, shadows);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].x, 640);  // the pigs' group first, though made last
    // The posts' shadows sit 4 px toward the side they face and 10 px down: 164 + 4 = 168 and 1116
    // - 4 = 1112.
    EXPECT_EQ(drawn[1].x, 168);
    EXPECT_EQ(drawn[1].y, 396);
    EXPECT_EQ(drawn[2].x, 1112);
    EXPECT_EQ(drawn[2].y, 396);
    for (std::size_t i = 1; i < 3; ++i) EXPECT_FLOAT_EQ(drawn[i].xscale, 1) << i;
    pig.y = 200;  // the pig's shadow shrinks; the posts' do not
  }
}

}  // namespace
