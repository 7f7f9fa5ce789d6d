// Loose items: their flight, their state around the pig and where they end.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "combat/items/item_kinds.h"
#include "core/effects/pow.h"
#include "core/globals.h"
#include "flow/platform.h"
#include "item_fight.h"
#include "progress/fight_stats.h"

namespace {

using itemtest::ItemFight;

// The state a pig reads off an item, in the order it tests them.
enum class State { InHand, Ignorable, Safe, Catchable, Dangerous };

// The tests run from the strongest flag down, so an item with several flags set reads as the first
// one met. One that is both safe and catchable reads Safe, and Dangerous means that none of the
// four flags is set.
State StateOf(const Item& item) {
  if (item.inHand) return State::InHand;
  if (item.ignorable) return State::Ignorable;
  if (item.safe) return State::Safe;
  if (item.catchable) return State::Catchable;
  return State::Dangerous;
}

// A wolf's throw from the left, as a wolf makes it: sideways at 7 toward the pig.
ProjectileAxe& WolfAxe(double x, double y, int side) {
  ProjectileAxe& axe = eng::Create<ProjectileAxe>(x, y);
  axe.enemyThrow = true;
  axe.speed = 7;
  axe.angle = 90;
  // Side 1 starts left of the pig and flies right, side -1 starts right of it and flies left.
  // Distances multiplied by side therefore grow along the flight in both cases.
  axe.direction = side == 1 ? 0 : 180;
  return axe;
}

TEST_F(ItemFight, AWolfsAxeTurnsCatchablePastThePigThenIgnorableThenLeaves) {
  for (int side : {1, -1}) {
    // SetUp runs again for each side on top of the call gtest makes, so the pig is looked up
    // afresh after it and not kept from the pass before.
    SetUp();
    Player& pig = Pig();
    TapThenWait(eng::key::Down, 2);  // a ducking pig is never hit, so the axe flies on past it
    ProjectileAxe& axe = WolfAxe(pig.x - side * 300, pig.y - 40, side);
    // The axe removes itself during a step, after which the plain reference may no longer be read.
    // The ref turns null at that point, so it is tested after every step before axe is touched.
    const eng::Ref<ProjectileAxe> ref(axe);
    const double dodgedBefore = RunStatValue("stat_projectiles_dodged");
    bool wasCatchable = false;
    double lastX = axe.x;
    int frames = 0;
    // The cap ends the loop should the axe stay forever. At 7 px a frame, 400 frames cover 2800
    // px, while reaching the pig takes about 43.
    while (ref.get() && frames++ < 400) {
      sim->Step();
      if (!ref.get()) break;
      // The flight decides from where the item was when its frame ran.
      const double past = (axe.xprevious - pig.x) * side;
      // Both bounds are exclusive. From 300 px away in steps of 7, past runs through 1 and 8,
      // still dangerous, then 15, the first catchable frame. Later 92 is still catchable and 99 is
      // ignorable.
      const State expected = past > 96 ? State::Ignorable : past > 8 ? State::Catchable : State::Dangerous;
      ASSERT_EQ(StateOf(axe), expected) << "side " << side << ", " << past << " px past the pig";
      wasCatchable = wasCatchable || axe.catchable;
      lastX = axe.x;
    }
    EXPECT_TRUE(wasCatchable);
    EXPECT_EQ(RunStatValue("stat_projectiles_dodged"), dodgedBefore + 1) << "counted once as dodged";
    const eng::View& view = eng::SceneView();
    // The edge is the one the axe leaves by: the right side of the view for side 1, the left for
    // side -1.
    const double edge = side == 1 ? view.x + view.w : view.x;
    EXPECT_GT((lastX - edge) * side, 96) << "removed once 96 px beyond the view";
    // lastX is the last position seen alive, so taking off one frame's 7 px gives the position
    // before it. An axe last seen 98 px out passes, since it was at 91 before; 104 would fail,
    // because 97 was already far enough.
    EXPECT_LE((lastX - edge) * side - 7, 96) << "and not a frame later";
  }
}

TEST_F(ItemFight, ThePigsOwnThrowIsIgnorableOnlyFarPastItAndNeverCatchable) {
  Player& pig = Pig();
  ProjectileAxe& axe = eng::Create<ProjectileAxe>(pig.x + 20, pig.y - 40);
  axe.direction = 0;
  axe.speed = 10;
  axe.safe = true;
  axe.thrower = pig;
  const eng::Ref<ProjectileAxe> ref(axe);
  for (int n = 0; n < 60 && ref.get(); ++n) {
    sim->Step();
    if (!ref.get()) break;
    EXPECT_FALSE(axe.catchable);
    // Comparing the two booleans checks both directions: not ignorable too early, and not late
    // either. Starting 20 px past at 10 a frame, the flag stays false at 90 and must be true at
    // 100.
    EXPECT_EQ(axe.ignorable, axe.xprevious - pig.x > 96) << axe.xprevious - pig.x << " px past";
  }
}

TEST_F(ItemFight, AnItemKnockedStraightUpComesBackDownTheSameLineCatchableThroughout) {
  Player& pig = Pig();
  ProjectileAxe& axe = SpawnProjectile(pig.x + 300, pig.y - 48, "axe", 90, 11);
  EXPECT_EQ(axe.ID, "axe");
  const eng::Ref<ProjectileAxe> ref(axe);
  const double startX = axe.x, startY = axe.y;
  int framesToTop = -1;
  double highest = startY, lastY = startY, beforeLastY = startY;
  for (int n = 1; ref.get() && n < 400; ++n) {
    sim->Step();
    if (!ref.get()) break;
    EXPECT_TRUE(axe.catchable);
    EXPECT_NEAR(axe.x, startX, 1e-9) << "on its own vertical line";
    // The speed loses 0.5 a frame, so it reaches zero after 11 / 0.5 = 22 frames. Only the first
    // such frame is kept, as the speed is not watched for this afterwards.
    if (framesToTop < 0 && axe.speed <= 0) framesToTop = n;
    // y grows downward, so the smallest y is the highest point.
    highest = std::min(highest, axe.y);
    // Two positions are kept because the removal check needs both: the last one seen must be
    // beyond the limit and the one before it still within.
    beforeLastY = lastY;
    lastY = axe.y;
  }
  EXPECT_EQ(framesToTop, 22) << "from 11 down by 0.5 a frame";
  // The speed drops before the item moves, so the first move is 10.5 and not 11. The 21 moves
  // average 5.5 px, which gives 115.5; moving first would add another 11.
  EXPECT_NEAR(startY - highest, 115.5, 1e-9) << "10.5 + 10 + ... + 0.5 px";
  const double removal = eng::TheWorld().SceneHeight() + 64;
  EXPECT_GT(lastY, removal) << "removed the frame after it passed 64 px below the scene";
  EXPECT_LE(beforeLastY, removal);
}

TEST_F(ItemFight, AnItemOutsideTheViewLivesOnUntilItsIgnoreCountdownEnds) {
  const eng::View& view = eng::SceneView();
  // 200 px out is already beyond the 96 px at which the wolf's axe is removed, and the item drifts
  // further away. Its position alone would end it at once.
  ProjectileAxe& axe = eng::Create<ProjectileAxe>(view.x + view.w + 200, 300);
  axe.direction = 0;
  axe.speed = 1;
  const eng::Ref<ProjectileAxe> ref(axe);
  sim->Step(4);
  EXPECT_TRUE(ref.get()) << "within its first 5 frames";
  // Six frames have run by the check below, so the test accepts removal in the fifth or the sixth.
  sim->Step(2);
  EXPECT_FALSE(ref.get());
}

TEST_F(ItemFight, TheDeckTurnsASidewaysItemUpOnce) {
  Player& pig = Pig();
  eng::Create<Platform>(pig.x + 200, pig.y - 300);
  sim->Step();
  const Platform& deck = *sim->First<Platform>();
  // Starting 10 px left of the deck's x at 4 px a frame, the item passes that x in the third
  // frame, the last one stepped here.
  ProjectileAxe& sideways = eng::Create<ProjectileAxe>(deck.x - 10, deck.y + 40);
  sideways.direction = 0;
  sideways.speed = 4;
  sideways.safe = true;
  ProjectileAxe& rising = eng::Create<ProjectileAxe>(deck.x + 40, deck.y + 40);
  rising.direction = 90;
  rising.speed = 0.25;
  sim->Step(3);
  EXPECT_EQ(sideways.direction, 90) << "turned straight up at the deck";
  // The rising item has direction 90 with or without a turn, so xscale is what shows whether the
  // turn ran: 1.1 after it, 1 without.
  EXPECT_EQ(sideways.xscale, 1.1);
  EXPECT_EQ(rising.direction, 90);
  EXPECT_EQ(rising.xscale, 1) << "one already rising is not turned";
}

TEST_F(ItemFight, TheCatchMarkerShowsOnlyWithinReachOfThePig) {
  Player& pig = Pig();
  for (double dx : {100.0, 160.0, 170.0, 300.0}) {
    ProjectileAxe& axe = SpawnProjectile(pig.x + dx, pig.y - 200, "axe", 90, 0.5);
    sim->Step();
    // Only the sideways distance counts. At dx 160 the item is also 200 px up, about 256 px away
    // in a straight line, and still within reach.
    EXPECT_EQ(axe.tooFar, dx > 164) << dx;
    axe.Destroy();
  }
}

TEST_F(ItemFight, ABallArcsDownAndTurnsCatchableOnlyWellPastThePig) {
  struct Case {
    int side;
    double catchableFrom;  // px past the pig
  };
  for (const Case& c : {Case{1, 16}, Case{-1, 26}}) {
    SetUp();
    Player& pig = Pig();
    TapThenWait(eng::key::Down, 2);
    ProjectileCustom& ball = eng::Create<ProjectileCustom>(pig.x - c.side * 200, pig.y - 120);
    ball.direction = c.side == 1 ? 0 : 180;
    ball.speed = 9;
    const eng::Ref<ProjectileCustom> ref(ball);
    // -1 stands for not yet caught. A real value is positive because the ball is past the pig by
    // then, so the assertion after the loop can tell the two apart.
    double firstCatchable = -1;
    for (int n = 0; n < 120 && ref.get() && firstCatchable < 0; ++n) {
      // The position is taken before the step because catchability is decided from where the ball
      // stood when its frame began.
      const double before = ball.x;
      sim->Step();
      if (ref.get() && ball.catchable) firstCatchable = (before - pig.x) * c.side;
    }
    ASSERT_GE(firstCatchable, 0) << c.side;
    EXPECT_GT(firstCatchable, c.catchableFrom);
    // The ball covers 9 px a frame, so the first position beyond the bound is at most 9 px over
    // it. For side 1 the distances run 16, not yet enough, then 25, which is below 26.
    EXPECT_LT(firstCatchable, c.catchableFrom + 10) << "caught the first frame it was that far past";
    EXPECT_TRUE(ball.passedPlayer);
  }
}

TEST_F(ItemFight, ABouncedBallCountsItsCountdownsTwiceAFrame) {
  ProjectileCustom& ball = eng::Create<ProjectileCustom>(Pig().x + 300, 200);
  ball.bounced = true;
  ball.ignoreFor = 10;
  sim->Step(2);
  // Two frames at two counts each take 4 off the 10.
  EXPECT_EQ(ball.ignoreFor, 6);
}

TEST_F(ItemFight, LettingGoMakesTheItemCatchableAndSafeOrIgnorableForGood) {
  for (bool makeCatchable : {true, false}) {
    SetUp();
    Player& pig = Pig();
    ProjectileAxe& axe = Hold(eng::Create<ProjectileAxe>(pig.x, pig.y));
    EXPECT_FALSE(DropProjectile(pig, makeCatchable));
    EXPECT_FALSE(pig.hasProjectile);
    EXPECT_FALSE(pig.projectile.get());
    EXPECT_EQ(pig.timer[Player::kTimerStanceReset], 5);
    sim->Step(3);
    // Safe shows the catch marker yet no strike catches it; ignorable shows nothing at all.
    EXPECT_EQ(StateOf(axe), makeCatchable ? State::Safe : State::Ignorable);
    // The catchable flag is set in both cases. StateOf still reads Safe or Ignorable, since it
    // tests those flags first.
    EXPECT_TRUE(axe.catchable);
    EXPECT_EQ(axe.direction, 90);
    EXPECT_LT(axe.y, axe.ystart) << "rising";
  }
}

TEST_F(ItemFight, AnItemWhoseHolderIsGoneIsLetGoRisingAndCatchable) {
  EnemyWolf& parrotLike = Walker(Pig().x + 400);
  ProjectileAxe& axe = eng::Create<ProjectileAxe>(parrotLike.x, parrotLike.y - 100);
  axe.inHand = true;
  axe.speed = 0;
  axe.owner = eng::Ref<eng::Instance>(&parrotLike);
  sim->Step();
  // This step with the holder alive shows that the release below comes from losing the holder and
  // not from time passing.
  EXPECT_TRUE(axe.inHand) << "held while its holder lasts";
  parrotLike.Destroy();
  sim->Step();
  EXPECT_FALSE(axe.inHand);
  EXPECT_TRUE(axe.catchable);
  EXPECT_EQ(axe.direction, 90);
  EXPECT_EQ(axe.speed, 3);
}

TEST_F(ItemFight, AHeldItemIsFreedOnceItsPigHoldsAnother) {
  Player& pig = Pig();
  ProjectileAxe& first = Hold(eng::Create<ProjectileAxe>(pig.x, pig.y));
  Hold(eng::Create<ProjectileAxe>(pig.x, pig.y));
  sim->Step();
  EXPECT_FALSE(first.inHand);
  EXPECT_FALSE(first.owner.get());
}

TEST_F(ItemFight, ShowPowPutsAMarkerOneStepInFront) {
  const int before = sim->Count<Pow>();
  ShowPow(100, 200, 7);
  EXPECT_EQ(sim->Count<Pow>(), before + 1);
  Pow* newest = nullptr;
  // The last marker visited is taken as the newest, which relies on ForEach going in order of
  // creation if other markers exist.
  sim->world().ForEach<Pow>([&](Pow& p) { newest = &p; });
  // A smaller depth is drawn in front, so 7 becomes 6.
  EXPECT_EQ(newest->depth, 6);
}

}  // namespace

namespace {

TEST_F(ItemFight, AFlyingItemCastsASmallShadowOnTheGroundAtAnyHeight) {
  for (double y : {100.0, 380.0}) {
    // No step runs before the shadow is read, so the item is still exactly at x 300. The two
    // heights must give the same spot and size.
    const ProjectileAxe& axe = SpawnProjectile(300, y, "axe", 90, 0);
    const std::optional<ShadowSpot> spot = axe.Shadow();
    ASSERT_TRUE(spot.has_value());
    EXPECT_EQ(spot->x, 300);
    EXPECT_EQ(spot->y, global.ground);
    EXPECT_EQ(spot->scale, 0.3);
  }
}

}  // namespace
