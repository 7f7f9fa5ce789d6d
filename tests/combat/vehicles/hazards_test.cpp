// The wrecking ball and the pirate swing, the city's lamp posts and the forest's branch.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "combat/hits/blow.h"
#include "combat/hits/take_hit.h"
#include "combat/pig/player_strike.h"
#include "combat/pig/poses.h"
#include "combat/rig/rig_weapon.h"
#include "combat/vehicles/branch.h"
#include "combat/vehicles/lamp_post.h"
#include "combat/vehicles/swinging.h"
#include "combat/wolves/enemy_strike.h"
#include "combat/wolves/wrecking_wolf.h"
#include "core/helpers/helpers_math.h"
#include "flow/spawn_control.h"
#include "vehicle_fight.h"

namespace {

using vehicletest::VehicleFight;

// Makes things inside a frame, as the wave director does, so their drawing runs in that frame.
class MakesInAFrame : public eng::Instance {
 public:
  // Runs once, in this object's next frame.
  std::function<void()> make;
  void OnFrame() override {
    if (make) make();
    // Cleared after the call, so later frames do not make the thing again.
    make = nullptr;
  }
};

class Hazards : public VehicleFight {
 public:
  // The thing does not exist until the step has run the maker's frame. The step must therefore
  // come before the return, and it also keeps the captured local alive for as long as the callback
  // needs it.
  template <class T>
  T& MadeInAFrame(double x, double y) {
    T* made = nullptr;
    eng::Create<MakesInAFrame>(0, 0).make = [&] { made = &eng::Create<T>(x, y); };
    sim->Step();
    return *made;
  }
};

// The shorter way round between two angles: 359.5 and 0 differ by 359.5 one way and 0.5 the other,
// so the result is 0.5. Without this, a swing just short of a full turn would look far from 0.
double AngleApart(double a, double b) {
  const double d = NormalizedAngle(a - b);
  return std::min(d, 360 - d);
}

TEST_F(Hazards, ASwingingVehicleStartsFromTheSideItWasMadeOn) {
  StartOn(kLevelCity);
  const double centre = eng::TheWorld().SceneWidth() / 2;
  struct Case {
    double x;
    int dir;
    double angle;
  };
  // One pixel left of the centre starts from the left at 180 and moves right. The exact centre
  // already counts as the right side, starting at 0 and moving left.
  for (const Case c : {Case{centre - 1, 1, 180}, Case{centre, -1, 0}, Case{centre + 300, -1, 0}}) {
    VehicleWreckingBall& ball = MadeInAFrame<VehicleWreckingBall>(c.x, 0);
    // It becomes active only on the frame after the one it was made in.
    EXPECT_FALSE(ball.active);
    EXPECT_TRUE(ball.passedPlayer) << "set by the drawing pass of its creation frame";
    sim->Step();
    EXPECT_TRUE(ball.active);
    EXPECT_TRUE(ball.passedPlayer) << "and kept";
    EXPECT_EQ(ball.dir, c.dir) << c.x;
    EXPECT_LT(AngleApart(ball.swingAngle, c.angle), 1) << c.x;
    ball.Destroy();
    sim->Step();
  }
}

TEST_F(Hazards, TheBallSweepsLowestAt396AndKeepsItsHitboxWithoutARider) {
  StartOn(kLevelCity);
  VehicleWreckingBall& ball = eng::Create<VehicleWreckingBall>(100, 0);
  // The ball destroys itself at the end of its sweep, so the last loop asks this reference and
  // leaves the plain one alone.
  const eng::Ref<VehicleWreckingBall> kept(ball);
  double lowest = -1e9;
  for (int frame = 0; frame < 200; ++frame) {
    sim->Step();
    // y grows downward, so the lowest point is the largest y.
    lowest = std::max(lowest, ball.y);
  }
  EXPECT_LE(lowest, 396);
  EXPECT_GT(lowest, 395);
  ASSERT_NE(ball.hitbox.get(), nullptr);
  EXPECT_TRUE(ball.hitbox->ignoreDuck) << "a ducking pig is not hit";
  EnemyWolf* rider = ball.owner.get();
  ASSERT_NE(rider, nullptr);
  EXPECT_NEAR(eng::PointDistance(rider->x, rider->y, ball.x, ball.y), 70, 8) << "the wolf hangs on 70 px up the chain";
  // Only the rider is removed. The ball has to go on without it, keep its hitbox and turn against
  // other wolves as well.
  rider->Destroy();
  sim->Step();
  ASSERT_NE(kept.get(), nullptr);
  EXPECT_NE(ball.hitbox.get(), nullptr) << "a riderless ball still hurts";
  EXPECT_TRUE(ball.hitOthers);
  for (int frame = 0; frame < 600 && kept.get(); ++frame) sim->Step();
  EXPECT_EQ(kept.get(), nullptr) << "gone once it has risen past the far side";
}

TEST_F(Hazards, TheSwingReversesAtHalfSpeedAndRiderlessMakesNoHitbox) {
  StartOn(kLevelPirateShip);
  VehiclePirateSwing& swing = eng::Create<VehiclePirateSwing>(1000, 0);
  EnemyWolf& pirate = RiderOf(swing);
  std::vector<double> speedsAtReversal;
  int dir = 0;
  for (int frame = 0; frame < 900; ++frame) {
    sim->Step();
    // dir is 0 only before the first frame, when there is no earlier direction to compare with, so
    // the start is not taken for a reversal.
    if (dir != 0 && swing.dir != dir) speedsAtReversal.push_back(swing.swingSpd);
    dir = swing.dir;
  }
  // Without this check the loop below would pass on an empty list.
  ASSERT_GE(speedsAtReversal.size(), 2u);
  // The speed is read after the frame's step, so a reversal shows 0.509 and not 0.5.
  for (double speed : speedsAtReversal) EXPECT_NEAR(speed, 0.5 + 0.009, 1e-9) << "0.5, then one step of speed-up";
  EXPECT_NE(swing.hitbox.get(), nullptr);
  UnhookFromVehicle(pirate);
  EXPECT_EQ(swing.hitbox.get(), nullptr) << "letting its rider go removes the hitbox";
  const eng::Ref<VehiclePirateSwing> kept(swing);
  for (int frame = 0; frame < 70 && kept.get(); ++frame) {
    sim->Step();
    // The riderless swing may leave during these frames, and then there is nothing more to check.
    if (!kept.get()) break;
    EXPECT_FALSE(kept->hitOthers);
    EXPECT_EQ(kept->hitbox.get(), nullptr);
  }
}

TEST_F(Hazards, ASwingingVehicleKnocksAnotherWolfAsideOnce) {
  StartOn(kLevelCity);
  VehicleWreckingBall& ball = eng::Create<VehicleWreckingBall>(100, 0);
  sim->Step(2);
  BodyCore& wolf = Rig(kKindPoliceWolf, 600);
  wolf.routine = RigRoutine::None;
  Landed(wolf);
  RigWindup(wolf);
  // Waits until the wolf's own weapon is dangerous, so there is a swing for the ball to cut short.
  ASSERT_GE(StepUntil([&] { return Front(wolf)->hitbox.get() != nullptr; }, 120), 0);
  // Before the ball has passed the pig its head is safe.
  ball.passedPlayer = false;
  ball.TouchHead(Head(wolf));
  EXPECT_FALSE(wolf.kb);
  ball.passedPlayer = true;
  ball.TouchHead(Head(wolf));
  EXPECT_TRUE(wolf.kb);
  EXPECT_EQ(Front(wolf)->hitbox.get(), nullptr) << "its swing is cut short";
  // Dividing by the ball's direction, 1 or -1, gives the speed along its path: -14 from a ball
  // moving left counts as 14. The value must fall between 12 and 16.
  EXPECT_EQ(wolf.kbSpeed / ball.dir >= 12 && wolf.kbSpeed / ball.dir <= 16, true) << wolf.kbSpeed;
  EXPECT_EQ(wolf.stunTime, 15);
  const double kbSpeed = wolf.kbSpeed;
  // Set to zero so that a second hit would show as a new speed.
  wolf.kbSpeed = 0;
  VehicleHitsAnotherEnemy(wolf, ball);
  EXPECT_EQ(wolf.kbSpeed, 0) << "the same ball again within 10 frames does nothing; was " << kbSpeed;
}

// Each blow on the ball's sprite wolf puts a jointed wolf in its place, flung off the way the
// blow sends it and facing back; the third knock-off of the fight wins the achievement.
TEST_F(Hazards, ABlowKnocksTheBallsWolfOffAndAJointedWolfTakesOver) {
  StartOn(kLevelCity);
  // Three knock-offs from alternating sides. The achievement must still be locked before each
  // blow, the third included, and is checked once more after the loop.
  for (const int side : {-1, 1, -1}) {
    VehicleWreckingBall& ball = eng::Create<VehicleWreckingBall>(100, 0);
    sim->Step(30);
    EnemyWolf& rider = *ball.owner.get();
    const eng::Ref<EnemyWolf> kept(rider);
    // Noted before the blow, because the rider is gone after it and the jointed wolf must appear
    // in its place.
    const double x = rider.x, y = rider.y;
    // The side of the pig on which the kick lands decides the fling: with side -1 the wolf flies
    // left at -10, faces right with dir 1 and tilts by 8.
    PlayerStrike& kick = eng::Create<PlayerStrike>(Pig().x + 40 * side, rider.y);
    kick.idx = pose::kAirKick;
    kick.player = Pig();
    const double knocks = sim->First<SpawnControl>()->wreckingKnocks;
    EXPECT_FALSE(Unlocked("a_wrecking_ball"));
    EnemyTakesHit(rider, BlowFrom(kick));
    EXPECT_FALSE(kept) << "the sprite rider is gone";
    EXPECT_EQ(ball.owner.get(), nullptr);
    EXPECT_EQ(sim->First<SpawnControl>()->wreckingKnocks, knocks + 1);
    BodyCore* flung = nullptr;
    // Keeps the last wolf found. That is the flung one, because each round destroys its wolf
    // before the next begins.
    sim->world().ForEach<BodyCore>([&](BodyCore& body) { flung = &body; });
    ASSERT_NE(flung, nullptr);
    EXPECT_EQ(flung->ID, kKindWreckingWolf);
    EXPECT_EQ(flung->x, x);
    // y grows downward, so the jointed wolf starts 24 px above the spot where the sprite rider
    // was.
    EXPECT_EQ(flung->y, y - 24);
    EXPECT_EQ(flung->kbSpeed, 10 * side) << "twice the kick's fling, held to 10";
    EXPECT_EQ(flung->dir, -side);
    EXPECT_EQ(flung->kbAngle, -8 * side);
    EXPECT_LT(flung->vSpeed, 0) << "thrown upward";
    EXPECT_TRUE(flung->kb && flung->knockBack);
    EXPECT_EQ(flung->stunTime, 30);
    EXPECT_EQ(flung->ignoreHits, 30);
    flung->Destroy();
    ball.Destroy();
    kick.Destroy();
    sim->Step();
  }
  EXPECT_TRUE(Unlocked("a_wrecking_ball"));
}

class LampPosts : public VehicleFight {
 public:
  void SetUp() override { StartOn(kLevelCity); }
  std::vector<LampPost*> Posts() {
    std::vector<LampPost*> posts;
    sim->world().ForEach<LampPost>([&](LampPost& post) { posts.push_back(&post); });
    return posts;
  }
  // A wolf beside the post, marked as knocked back by hand because a post takes only a wolf in
  // that state. It has no routine, so it does nothing of its own while it hangs there.
  BodyCore& Flung(const LampPost& post) {
    BodyCore& wolf = Rig(kKindPoliceWolf, post.x + 30);
    wolf.routine = RigRoutine::None;
    wolf.kb = true;
    return wolf;
  }
};

TEST_F(LampPosts, AWolfCaughtByALampPostDiesInThe31stEndOfFrame) {
  LampPost& post = *Posts().at(0);
  BodyCore& wolf = Flung(post);
  const double kills = global.kills;
  LampPostCatches(post, wolf);
  ASSERT_TRUE(wolf.hookedToVehicle);
  // The wolf hangs alive for thirty frames. The next one kills it, lets it go, counts the kill and
  // throws it up at -4.
  sim->Step(30);
  EXPECT_FALSE(wolf.dead);
  EXPECT_EQ(wolf.blend.r, 64) << "lit up";
  sim->Step();
  EXPECT_TRUE(wolf.dead);
  EXPECT_FALSE(wolf.hookedToVehicle);
  EXPECT_EQ(global.kills, kills + 1);
  EXPECT_EQ(wolf.vSpeed, -4);
}

TEST_F(LampPosts, TheSecondPostToCatchAWolfLightsThemUp) {
  const std::vector<LampPost*> posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  // The first wolf fills posts[1], so the second is refused there and stays free for posts[0]. The
  // achievement needs both posts to hold a wolf.
  BodyCore& first = Flung(*posts[1]);
  LampPostCatches(*posts[1], first);
  BodyCore& second = Flung(*posts[1]);
  LampPostCatches(*posts[1], second);
  EXPECT_FALSE(second.hookedToVehicle) << "a post holds one wolf at a time";
  EXPECT_FALSE(Unlocked("a_light_up"));
  LampPostCatches(*posts[0], second);
  EXPECT_TRUE(Unlocked("a_light_up"));
}

TEST_F(LampPosts, NoCatchOfADeadOrStandingWolfNorInFamilySafeMode) {
  LampPost& post = *Posts().at(0);
  BodyCore& dead = Flung(post);
  dead.dead = true;
  BodyCore& standing = Flung(post);
  standing.kb = false;
  // The same wolf is refused in family safe mode and caught once the mode is off, which shows that
  // the mode alone held it back.
  BodyCore& flung = Flung(post);
  LampPostCatches(post, dead);
  LampPostCatches(post, standing);
  SetFamilySafe(true);
  LampPostCatches(post, flung);
  // A catch by any of the three calls above would leave the post ridden, so one check covers them
  // all.
  EXPECT_FALSE(post.Ridden());
  SetFamilySafe(false);
  LampPostCatches(post, flung);
  EXPECT_TRUE(post.Ridden());
}

class Branches : public VehicleFight {
 public:
  void SetUp() override { StartOn(kLevelForest); }
  Branch& TheBranch() { return *sim->world().First<Branch>(); }
  // A wolf flung up past the branch's tip.
  EnemyWolf& FlungUnder(double below) {
    Branch& branch = TheBranch();
    EnemyWolf& wolf = Walker(branch.x + 60);
    wolf.y = branch.y + below;
    wolf.knockBack = true;
    wolf.vSpeed = 0;
    wolf.kbSpeed = 0;
    wolf.grav = 0;
    return wolf;
  }
};

TEST_F(Branches, TheBranchSkewersAWolfFromBelowOnly) {
  const eng::Ref<EnemyWolf> above(FlungUnder(-20));
  sim->Step();
  ASSERT_NE(above.get(), nullptr);
  EXPECT_TRUE(TheBranch().active);
  // Removed so that the wolf above cannot be the one the branch takes later.
  above->Destroy();
  // Both counts are read after the first wolf is gone, so the rise of one belongs to the skewered
  // wolf alone.
  const double kills = global.kills;
  const double environment = RunStatValue("stat_environment_kills");
  const eng::Ref<EnemyWolf> below(FlungUnder(20));
  sim->Step();
  EXPECT_EQ(below.get(), nullptr) << "taken off by the branch";
  EXPECT_TRUE(TheBranch().hooked);
  EXPECT_EQ(global.kills, kills + 1);
  EXPECT_EQ(RunStatValue("stat_environment_kills"), environment + 1);
  EXPECT_TRUE(Unlocked("a_wolf_skewer"));
  // Placed exactly where the last wolf was taken, so only the branch being full can spare it.
  const eng::Ref<EnemyWolf> next(FlungUnder(20));
  sim->Step();
  EXPECT_NE(next.get(), nullptr) << "one wolf only";
}

TEST_F(Branches, ARigWolfLeavesItsHeadOnTheBranchAndItsBodyFallsOn) {
  Branch& branch = TheBranch();
  BodyCore& wolf = Rig(kKindLadyWolf, branch.x + 60);
  wolf.routine = RigRoutine::None;
  sim->Step();
  wolf.y = branch.y + 20;
  wolf.kb = true;
  wolf.vSpeed = 0;
  const eng::Ref<BodyCore> body(wolf);
  const double kills = global.kills;
  // The branch is called directly, without a frame, so the checks see the wolf just as the
  // skewering left it: dead and headless, but still in the world.
  branch.Skewer(wolf);
  ASSERT_NE(body.get(), nullptr);
  EXPECT_TRUE(wolf.dead);
  EXPECT_TRUE(wolf.beheaded);
  EXPECT_TRUE(branch.skeweredHead);
  EXPECT_EQ(branch.skeweredFrame, 4) << "the dead face";
  EXPECT_EQ(global.kills, kills + 1);
  ASSERT_GE(StepUntil([&] { return !body; }, 300), 0) << "the headless body falls out of the view";
}

// The branch still takes a body that is already dead and fills up with it, but the kill count must
// not rise twice for one wolf.
TEST_F(Branches, ADeadWolfIsSkeweredWithoutASecondKill) {
  EnemyWolf& wolf = FlungUnder(20);
  wolf.dead = true;
  wolf.beheaded = true;  // a headless body keeps the wolf's outline
  const double kills = global.kills;
  sim->Step();
  EXPECT_TRUE(TheBranch().hooked);
  EXPECT_EQ(global.kills, kills) << "its kill was counted when it died";
}

TEST_F(Branches, NothingHappensInFamilySafeMode) {
  SetFamilySafe(true);
  // The height at which a wolf is skewered in the normal mode, so the setting is the only
  // difference.
  const eng::Ref<EnemyWolf> wolf(FlungUnder(20));
  sim->Step();
  EXPECT_NE(wolf.get(), nullptr);
  EXPECT_TRUE(TheBranch().active);
}

TEST_F(Branches, TheBranchBreaksSixtyFramesLaterAndFallsUnlessTheFightHasEnded) {
  FlungUnder(20);
  sim->Step();
  Branch& branch = TheBranch();
  const double y = branch.y;
  // One frame short of sixty the branch still holds, and the next step breaks it.
  sim->Step(59);
  EXPECT_FALSE(branch.broken);
  sim->Step();
  EXPECT_TRUE(branch.broken);
  sim->Step(5);
  EXPECT_GT(branch.y, y);
  // Setting this flag stops the fall where it is: y, which grew during the five frames before,
  // must stay the same over the next five.
  branch.forceDraw = true;
  const double frozen = branch.y;
  sim->Step(5);
  EXPECT_EQ(branch.y, frozen);
}

}  // namespace
