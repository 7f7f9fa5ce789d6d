// The wolves of the ball game: what the side buttons send in "spawn enemies", and the rockets
// and their riders that meet the balls.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ball_game.h"
#include "ballgame/ball_button.h"
#include "ballgame/ball_match.h"
#include "combat/vehicles/firework.h"
#include "combat/wolves/firework_buddy.h"
#include "engine/math.h"
#include "flow/enemy_factory.h"

namespace {

using balltest::BallGame;

// A match whose buttons send in enemies, with the served ball removed so that only balls placed by
// a test can touch a button. Spawn requests are recorded in asked.
class SpawnButtons : public BallGame {
 protected:
  void SetUp() override {
    // The base set-up comes first because the lines below need the running match.
    BallGame::SetUp();
    BallConfigChange("buttons", 1);
    StartWolfieBall();
    eng::ForEach<Ball>([](Ball& ball) { ball.Destroy(); });
    SpawnRecordTo(&asked);
  }
  // The recorder holds a pointer to asked, which dies with the fixture, so it has to be let go
  // here.
  void TearDown() override { SpawnRecordTo(nullptr); }
  BallButton& Button(int id) { return *(id == 0 ? mode().b1 : mode().b2).get(); }

  std::vector<SpawnRequest> asked;
};

// Button 0 must ask for a wolf left of the scene and button 1 for one right of it. Any of the five
// kinds will do, since the choice varies.
TEST_F(SpawnButtons, ALitButtonSendsOneWolfFromItsOwnSideAndNobodyScores) {
  const std::set<std::string> kinds = {kKindTophatWolf, kKindGrannyWolf, kKindLadyWolf, kKindPoliceWolf,
                                       kKindRocketRider};
  const double width = eng::TheWorld().SceneWidth();
  for (int id : {0, 1}) {
    asked.clear();
    BallButton& button = Button(id);
    // A Ref turns null when its ball is destroyed, so it can tell later whether the hit took the
    // ball off the field.
    const eng::Ref<Ball> ball = PlaceBall(button.x, button.y, 0, 270);
    sim.Step();
    ASSERT_TRUE(button.on) << id;
    ASSERT_EQ(asked.size(), 1u) << id;
    EXPECT_TRUE(kinds.count(asked[0].kind)) << asked[0].kind;
    if (id == 0) {
      EXPECT_LT(asked[0].x, 0);
    } else {
      EXPECT_GT(asked[0].x, width);
    }
    EXPECT_NE(ball.get(), nullptr) << "the ball stays in play";
    EXPECT_EQ(mode().p1score + mode().p2score, 0);
    EXPECT_EQ(mode().respawn, 0);
    // Clears the ball away so that it cannot take part in the round for the other button.
    ball->Destroy();
  }
}

TEST_F(SpawnButtons, ABallRestingOnAButtonSendsOneWolfPerLighting) {
  BallButton& button = Button(0);
  const eng::Ref<Ball> ball = PlaceBall(button.x, button.y, 0, 270);
  // One and a half lit periods: the button lights at the start and once more when the first period
  // is over, and a third lighting would need two full periods. Hence two wolves.
  const int frames = BallButton::kLitFrames + BallButton::kLitFrames / 2;
  for (int i = 0; i < frames; ++i) {
    ASSERT_NE(ball.get(), nullptr);
    // The ball is pinned to the button again each frame, or it would drift off and the second
    // lighting would not come.
    ball->x = button.x;
    ball->y = button.y;
    ball->speed = 0;
    ball->bounces = 0;  // lying on the floor it would reach the bounce limit
    sim.Step();
  }
  EXPECT_EQ(asked.size(), 2u);
}

// Calling the click directly avoids waiting for the light to go out, and each call must add
// exactly one request. The set holds whether a rocket rider came, so size 2 means both true and
// false were seen.
TEST_F(SpawnButtons, BothKindsOfWolfComeInOverManyLightings) {
  std::set<bool> rockets;
  for (int i = 0; i < 24; ++i) {
    BallButtonClicked(Button(i % 2));
    ASSERT_EQ(asked.size(), static_cast<std::size_t>(i + 1));
    rockets.insert(asked.back().kind == kKindRocketRider);
  }
  EXPECT_EQ(rockets.size(), 2u) << "runners and rockets both come";
}

// Matches without gravity, so a ball's speed and direction change only through what it touches.
class BallRockets : public BallGame {
 protected:
  void SetUp() override {
    BallGame::SetUp();
    mode().ballGrav = 0;
  }
  // A rocket with its rider flying right at (x, y).
  Firework& RocketAt(double x, double y) {
    // The previous position is set along with the new one, so the jump from (0, 0) does not count
    // as a flight across the field. After the step the rocket has flown on a little, so tests read
    // its position back from it.
    Firework& rocket = eng::Create<Firework>(0, 0);
    rocket.x = rocket.xprevious = x;
    rocket.y = rocket.yprevious = y;
    sim.Step();  // the rider takes its seat
    return rocket;
  }
};

// The ball's speed before the blast and the speed it should have after it, from the rocket or from
// its rider.
struct BlastCase {
  std::string name;
  bool byRider;
  double speed, expectSpeed;
};

// The ball leaves with the larger of its own speed and a minimum, 25 from the rocket and 20 from
// the rider: 10 becomes 25 or 20, while 30 and 22 stay. Either contact also marks the rocket as
// collided.
TEST_F(BallRockets, ARocketOrItsRiderSendsTheBallAwayAtLeastSoFast) {
  const BlastCase cases[] = {
      {"a slow ball takes the cap from the rocket", false, 10, 25},
      {"a fast ball keeps its speed", false, 30, 30},
      {"the rider sends it at 20", true, 10, 20},
      {"a ball faster than 20 keeps its speed", true, 22, 22},
  };
  for (const BlastCase& c : cases) {
    Firework& rocket = RocketAt(640, 200);
    FireworkBuddy& rider = *rocket.buddy.get();
    Ball& ball = PlaceBall(600, 150, c.speed, 0);
    const eng::Instance& from = c.byRider ? static_cast<const eng::Instance&>(rider) : rocket;
    // Worked out before the contact, as the line from whatever was hit to the ball, because the
    // blast must send the ball along it.
    const double away = eng::PointDirection(from.x, from.y, ball.x, ball.y);
    if (c.byRider) {
      ball.TouchRider(rider);
    } else {
      ball.TouchRocket(rocket);
    }
    EXPECT_DOUBLE_EQ(ball.speed, c.expectSpeed) << c.name;
    EXPECT_DOUBLE_EQ(ball.direction, away) << c.name;
    EXPECT_TRUE(rocket.hadCollision) << c.name;
    const eng::Ref<Firework> gone = rocket;
    // The ball goes before the step so that it cannot meet the rocket again while the rocket ends.
    ball.Destroy();
    sim.Step();
    EXPECT_EQ(gone.get(), nullptr) << c.name << ": the rocket ends the next frame";
    EXPECT_TRUE(rider.dead && !rider.hookTo.get()) << c.name << ": its rider is thrown off";
    // The rider outlives its rocket, so it is removed by hand before the next case.
    rider.Destroy();
  }
}

TEST_F(BallRockets, ARocketThatAlreadyCollidedOrADeadRiderLeavesTheBallAlone) {
  Firework& rocket = RocketAt(640, 200);
  FireworkBuddy& rider = *rocket.buddy.get();
  Ball& ball = PlaceBall(600, 150, 4, 0);
  // The dead rider is tried while the rocket is still fresh, which shows that the contact neither
  // moves the ball nor marks the rocket.
  rider.dead = true;
  ball.TouchRider(rider);
  EXPECT_EQ(ball.speed, 4);
  EXPECT_FALSE(rocket.hadCollision);
  rocket.hadCollision = true;
  ball.TouchRocket(rocket);
  EXPECT_EQ(ball.speed, 4);
  EXPECT_EQ(ball.direction, 0);
}

TEST_F(BallRockets, ABallFlyingIntoARocketBlowsItUp) {
  Firework& rocket = RocketAt(640, 200);
  // Here the step itself has to find the contact, where the tests above call the touch methods
  // directly.
  PlaceBall(rocket.x, rocket.y, 3, 0);
  sim.Step();
  EXPECT_TRUE(rocket.hadCollision);
}

TEST_F(BallRockets, TheClearedFieldBlowsUpEveryRocketAndThrowsItsRiderOff) {
  Firework& rocket = RocketAt(200, 200);
  FireworkBuddy& rider = *rocket.buddy.get();
  const eng::Ref<Firework> gone = rocket;
  // The clean-up throws the rider off at once but only flags the rocket, which is still there to
  // be read until the next step removes it.
  BallCleanUp();
  EXPECT_TRUE(rocket.destruct);
  EXPECT_EQ(rider.hookTo.get(), nullptr);
  EXPECT_TRUE(rider.dead);
  sim.Step();
  EXPECT_EQ(gone.get(), nullptr);
}

}  // namespace
