/*
 * Feeds keys, touches and queued actions to a pig in a stepped simulation and checks the frame in
 * which jumps, flips, slams, strikes and stance resets take effect. Input goes in through helpers
 * such as Tap and TapStrikes, and results are read from the pig's fields and from the PlayerStrike
 * objects made, whose idx is a pose code. Height follows the screen: y shrinks as the pig rises,
 * while a positive vSpeed means upward. Control scheme and touch mode come from the shared config,
 * so tests write them there before the calls that depend on them.
 */
#include "combat/pig/pig_controls.h"

#include <gtest/gtest.h>

#include "combat/items/pogo_stick.h"
#include "combat/pig/poses.h"
#include "core/effects/dust_line.h"
#include "core/globals.h"
#include "core/startup/config.h"
#include "pig_fight.h"

namespace {

using namespace pigtest;  // NOLINT: the keys and the fixture

TEST_F(PigFight, ANewPigFallsLandsWithDustAndStandsFiveFramesLater) {
  Start(kModeClassic, false);
  Player& pig = Pig();
  EXPECT_LT(pig.y, global.groundPos);
  EXPECT_TRUE(pig.midAir);
  int landed = -1;
  // Stepping stops in the very frame of the landing, so the five frames to the standing pose can
  // be counted from there. If the pig never lands within 60 frames, landed stays -1 and the
  // assertion stops the test.
  for (int i = 0; i < 60 && landed < 0; ++i) {
    sim->Step();
    if (!pig.midAir) landed = pig.step;
  }
  ASSERT_GT(landed, 0);
  EXPECT_EQ(pig.y, global.groundPos);
  EXPECT_GT(sim->Count<DustLine>(), 0) << "landing dust";
  sim->Step(4);
  EXPECT_NE(pig.Pose(), pose::kStand);
  sim->Step();
  EXPECT_EQ(pig.Pose(), pose::kStand) << "stance reset 5 frames after the landing";
}

TEST_F(PigFight, NoInputActsInTheFirstThirtyFrames) {
  Start(kModeClassic, false);
  Player& pig = Pig();
  int struck = -1;
  // Each round presses for one step and releases for one, so a fresh press comes every second
  // frame. The strike is looked for after the release, which is why both 31 and 32 are accepted.
  // Without any strike the loop ends at 40 and -1 fails the check.
  while (struck < 0 && pig.step < 40) {
    for (int key : {Left, Up}) sim->Press(key);
    sim->Step();
    for (int key : {Left, Up}) sim->Release(key);
    sim->Step();
    if (sim->Count<PlayerStrike>() > 0) struck = pig.step;
  }
  EXPECT_GE(struck, 31) << "the first strike comes from the pig's 31st frame";
  EXPECT_LE(struck, 32);
}

// When two keys fall in one frame, left wins over right, and up wins over down as long as a jump
// remains. With both jumps spent, the same up and down become a slam. Rows that don't press right
// expect the pig to face left.
TEST_F(PigFight, SameFrameInputs) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    bool inAirFirst;  // both jumps used before the frame
    int dir;
    bool midAir, slam;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"left and right strike left only", {Left, Right}, false, -1, false, false, {pose::kJab}},
      {"up and down jump", {Up, Down}, false, -1, true, false, {pose::kUpStrike}},
      {"up and down with no jump left slam", {Up, Down}, true, -1, true, true, {}},
      {"right strikes right", {Right}, false, 1, false, false, {pose::kTurnedFirst}},
  };
  for (const Case& c : cases) {
    SetUp();
    Player& pig = Pig();
    if (c.inAirFirst) {
      // Two taps spend both jumps, and the waiting frames let the flip finish while the pig is
      // still in the air for the measured press.
      Tap(Up);
      Tap(Up);
      sim->Step(20);
    }
    sim->Step(10);
    std::vector<int> codes;
    if (c.keys.size() == 1) {
      for (PlayerStrike* s : TapStrikes({c.keys[0]})) codes.push_back(s->idx);
    } else {
      for (PlayerStrike* s : TapStrikes({c.keys[0], c.keys[1]})) codes.push_back(s->idx);
    }
    EXPECT_EQ(pig.dir, c.dir) << c.name;
    EXPECT_EQ(pig.midAir, c.midAir) << c.name;
    EXPECT_EQ(pig.slam, c.slam) << c.name;
    // The slam row is judged by its flags alone; its list of codes is left empty and isn't
    // compared.
    if (!c.inAirFirst) {
      EXPECT_EQ(codes, c.codes) << c.name;
    }
  }
}

TEST_F(PigFight, AJumpLaunchesAtFourteenWithTheUpStrikeAboveThePig) {
  Player& pig = Pig();
  const double ground = pig.y;
  const std::vector<PlayerStrike*> made = TapStrikes({Up});
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->idx, pose::kUpStrike);
  EXPECT_EQ(made[0]->y, ground - 32) << "placed before the pig moves";
  // The pig moves by the full 14 before gravity is taken off, so y changes by 14 while vSpeed
  // already reads 14 less grav.
  EXPECT_DOUBLE_EQ(pig.y, ground - 14) << "the launch moves the pig in its own frame";
  EXPECT_DOUBLE_EQ(pig.vSpeed, 14 - pig.grav);
  EXPECT_FALSE(pig.canJump);
}

TEST_F(PigFight, TheSecondJumpFlipsFor14FramesRisingAtSixOn13Strikes) {
  Player& pig = Pig();
  Tap(Up);
  sim->Step(3);
  const double before = pig.y;
  const std::vector<PlayerStrike*> first = TapStrikes({Up});
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->idx, pose::kFlip);
  EXPECT_FALSE(first[0]->canCatch);
  EXPECT_DOUBLE_EQ(before - pig.y, 6) << "the flip strike replaces the launch of 8.4 in the same frame";
  // Starts at 1 for the strike made by the tap itself, so the steps below have to add twelve to
  // reach 13.
  int flipStrikes = 1;
  for (int i = 0; i < 14; ++i) {
    const double y = pig.y;
    for (PlayerStrike* s : StepStrikes()) flipStrikes += s->idx == pose::kFlip;
    // The flip ends within these 14 steps, so the rise of 6 and the pose are checked while it
    // lasts and not in the frame that ends it.
    if (pig.flip) {
      EXPECT_DOUBLE_EQ(y - pig.y, 6) << "frame " << i;
      EXPECT_EQ(pig.Pose(), pose::kFlip);
    }
  }
  EXPECT_EQ(flipStrikes, 13);
  EXPECT_FALSE(pig.flip);
  EXPECT_EQ(pig.angle, 0) << "upright again after the flip";
  EXPECT_TRUE(pig.secondJumpUsed);
  // A third jump would raise vSpeed; a lower value after the tap shows that gravity alone has
  // acted.
  const double vSpeed = pig.vSpeed;
  EXPECT_EQ(TapCode(Up), -1) << "a third up does nothing";
  EXPECT_LT(pig.vSpeed, vSpeed);
}

TEST_F(PigFight, ASlamDivesAtFourteenUnderDoubleGravityAndLandsInTheSlamStrike) {
  Player& pig = Pig();
  Tap(Up);
  // Twelve frames of rising give the dive enough height to last beyond the step checked below.
  sim->Step(12);
  Tap(Down);
  EXPECT_TRUE(pig.slam);
  EXPECT_EQ(pig.Pose(), pose::kSlamDive);
  EXPECT_DOUBLE_EQ(pig.vSpeed, -14 - 2 * pig.grav) << "the dive speed less gravity twice";
  const double v = pig.vSpeed;
  sim->Step();
  ASSERT_TRUE(pig.slam);
  EXPECT_DOUBLE_EQ(pig.vSpeed, v - 2 * pig.grav);
  int landed = -1;
  // The slam flag is tested before stepping, so no frame passes after the landing. The stance
  // timer checked below would otherwise no longer read 5.
  for (int i = 0; i < 30 && landed < 0; ++i) {
    if (!pig.slam) landed = i;
    else sim->Step();
  }
  ASSERT_GE(landed, 0);
  ASSERT_NE(Newest(), nullptr);
  EXPECT_EQ(Newest()->idx, pose::kSlamLanding);
  EXPECT_EQ(pig.Pose(), pose::kSlamLanding);
  EXPECT_TRUE(pig.duck);
  EXPECT_EQ(pig.timer[Player::kTimerStanceReset], 5) << "the landing's reset replaces the strike's";
  sim->Step(5);
  EXPECT_EQ(pig.Pose(), pose::kDuck);
}

// A jump used up in the air is given back shortly before the ground, so a press made slightly
// early still counts. The test falls until canJump returns while midAir is still set.
TEST_F(PigFight, AFastFallNearTheGroundMayJumpAgain) {
  Player& pig = Pig();
  Tap(Up);
  Tap(Up);  // both jumps used
  int window = -1;
  for (int i = 0; i < 80 && window < 0; ++i) {
    sim->Step();
    if (pig.midAir && pig.canJump) window = i;
  }
  ASSERT_GE(window, 0) << "the window opens before the landing";
  EXPECT_GT(pig.y, global.groundPos - 24);
  // Gravity has already been applied in this frame, so it is added back to get the speed the
  // window was judged by. That speed has to be below -8, which is a fast fall.
  EXPECT_LT(pig.vSpeed + pig.grav, -8);
  Tap(Up);
  EXPECT_GT(pig.vSpeed, 0) << "a new jump from the air";
}

// The timer is read straight after the measured tap, before it has run down. The first kick in the
// air resets sooner, after 10 frames, and a second one gets the 15 of a strike on the ground.
TEST_F(PigFight, StanceResetDelays) {
  struct Case {
    const char* name;
    std::vector<int> before;  // taps before the measured one, 2 frames apart
    int key;
    int delay;
  };
  const Case cases[] = {
      {"a strike", {}, Left, 15},
      {"a first air kick", {Up}, Left, 10},
      {"a second air kick", {Up, Left}, Left, 15},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int key : c.before) TapThenWait(key, 4);
    Tap(c.key);
    EXPECT_EQ(Pig().timer[Player::kTimerStanceReset], c.delay) << c.name;
  }
}

// The queue takes a plain function, which can't carry state, so the runs are counted in a global
// that the test sets to zero first.
int queued = 0;
void CountRun(Player&) { ++queued; }

// With a delay of 5, nothing runs in four steps and the fifth runs the action once and empties the
// queue. In the second round a strike comes after two steps, and the five that follow would have
// been enough for the action to run.
TEST_F(PigFight, AQueuedActionRunsAfterItsDelayUnlessABareStrikeComesFirst) {
  Player& pig = Pig();
  queued = 0;
  PlayerQueueAction(pig, &CountRun, 5, true, 24);
  sim->Step(4);
  EXPECT_EQ(queued, 0);
  sim->Step();
  EXPECT_EQ(queued, 1);
  EXPECT_EQ(pig.actIn, 0);
  EXPECT_EQ(pig.actNext, nullptr);
  PlayerQueueAction(pig, &CountRun, 5, true, 24);
  sim->Step(2);
  Tap(Left);
  sim->Step(5);
  EXPECT_EQ(queued, 1) << "the strike emptied the queue";
}

}  // namespace

namespace {

TEST_F(PigFight, PlayerSetupAndLookUpByNumber) {
  Player& first = Pig();
  Player& second = eng::Create<Player>(300, 200);
  // Written before PlayerSetup, which takes the scheme at the player's number: number 1 gets the
  // second entry, 3.
  ConfigInstance()->schemes = {2, 3};
  PlayerSetup(second, 1);
  EXPECT_EQ(second.ID, 1);
  EXPECT_EQ(second.scheme, 3);
  EXPECT_EQ(PlayerById(0), &first);
  EXPECT_EQ(PlayerById(1), &second);
  EXPECT_EQ(PlayerById(2), nullptr);
}

TEST_F(PigFight, AnItemInHandHoldsThePoseOnTheGround) {
  Player& pig = Pig();
  // A weapon, so the strike swings it rather than throwing it away.
  PogoStick& axe = eng::Create<PogoStick>(pig.x, pig.y);
  // The link is made from both sides by hand: the item knows its owner and that it is held, and
  // the pig knows the item.
  axe.inHand = true;
  axe.owner = eng::Ref<eng::Instance>(&pig);
  pig.hasProjectile = true;
  pig.projectile = eng::Ref<Item>(&axe);
  sim->Step();
  EXPECT_EQ(pig.Pose(), pose::kHold);
  // Fifteen frames are the reset delay of a strike, so the pose is read just when the stance
  // returns, to holding and not to standing.
  TapThenWait(Left, 15);
  EXPECT_EQ(pig.Pose(), pose::kHold) << "the stance reset with an item in hand";
  axe.Destroy();
  sim->Step();
  EXPECT_FALSE(pig.hasProjectile) << "an item destroyed elsewhere is forgotten";
}

}  // namespace

namespace {

// In touch mode the side of the screen replaces the arrow keys: x 100 turns the pig left and x
// 1100 right. TapCode gives -1 when no strike was made, which shows the key was ignored.
TEST_F(PigFight, OnATouchPhoneTapsStrikeAndKeysDoNothing) {
  ConfigInstance()->mobile = true;
  Player& pig = Pig();
  EXPECT_EQ(TapCode(Left), -1) << "the keyboard is not read";
  sim->Step(5);
  sim->Touch(0, 100, 400);
  sim->Step();
  // The finger is lifted after the step that reads it, so the second touch counts as a new tap.
  sim->ReleaseTouch(0);
  EXPECT_EQ(pig.Pose(), pose::kJab) << "a tap in the left half strikes left";
  EXPECT_EQ(pig.dir, -1);
  sim->Step(5);
  sim->Touch(0, 1100, 400);
  sim->Step();
  sim->ReleaseTouch(0);
  EXPECT_EQ(pig.dir, 1) << "a tap in the right half strikes right";
}

}  // namespace
