// One whole fight driven by scripted input: the pig strikes its chains both ways, jumps,
// flips, kicks in the air, slams and strikes from a duck, then bites and an axe wear it
// down to the game over, and a revival brings it back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "combat/items/item.h"
#include "combat/pig/pig_health.h"
#include "combat/pig/poses.h"
#include "combat/wolves/enemy.h"
#include "combat/wolves/enemy_strike.h"
#include "flow/game_state.h"
#include "frontend/game_over_menu.h"
#include "pig_fight.h"

namespace {

using namespace pigtest;  // NOLINT: the keys and the fixture

// A hitbox as the pig made it: its code and where it lay from the pig's place that frame.
struct Blow {
  int code;
  double dx, up;
  double y;  // where it lay
  friend bool operator==(const Blow&, const Blow&) = default;
};

class ScriptedFight : public PigFight {
 public:
  std::vector<Blow> blows;

  void Record(const std::vector<PlayerStrike*>& made) {
    const Player& pig = Pig();
    for (const PlayerStrike* s : made) blows.push_back({s->idx, s->x - pig.xprevious, pig.yprevious - s->y, s->y});
  }
  void Press(int key, int wait = 0) {
    sim->Step(wait);
    Record(TapStrikes({key}));
  }
  void Quiet(int frames) {
    for (int i = 0; i < frames; ++i) Record(StepStrikes());
  }
  void Land() {
    while (Pig().midAir) Record(StepStrikes());
  }
  std::vector<int> CodesFrom(std::size_t first) const {
    std::vector<int> codes;
    for (std::size_t i = first; i < blows.size(); ++i) codes.push_back(blows[i].code);
    return codes;
  }

  // The whole script; returns the state hash at its end.
  std::uint64_t Run() {
    Player& pig = Pig();
    // The chain to the facing side, then turning every time.
    for (int i = 0; i < 7; ++i) Press(Left, i == 6 ? 16 : (i ? 4 : 0));
    EXPECT_EQ(CodesFrom(0), (std::vector<int>{3, 2, 4, 27, 33, 16, 3}));
    const std::size_t turns = blows.size();
    Press(Right, 16);
    for (int key : {Left, Right, Left}) Press(key, 4);
    EXPECT_EQ(CodesFrom(turns), (std::vector<int>{27, 3, 5, 33}));
    EXPECT_EQ(pig.dir, -1);

    // Jump, two air kicks, then the flip.
    const std::size_t air = blows.size();
    Press(Up, 16);
    Press(Left, 2);
    Press(Right, 4);
    Press(Up, 4);
    Quiet(14);
    Land();
    std::vector<int> airCodes{16, 13, 13};
    airCodes.insert(airCodes.end(), 13, pose::kFlip);
    EXPECT_EQ(CodesFrom(air), airCodes);
    EXPECT_EQ(blows[air].dx, -68);
    EXPECT_EQ(blows[air].up, 32) << "the jump strike above the pig";
    EXPECT_EQ(blows[air + 1].dx, -108);

    // The double air kick, the slam and its landing, the double duck strike, two duck strikes.
    const std::size_t low = blows.size();
    Press(Up, 16);
    Press(Left, 2);  // facing right after the flip's last kick turned it: a turned strike
    Press(Down, 6);
    Land();
    Press(Right, 3);
    Quiet(16);
    Press(Down);
    Press(Down, 16);
    const std::vector<int> lowCodes = CodesFrom(low);
    EXPECT_EQ(lowCodes, (std::vector<int>{16, 28, 28, 19, 29, 29, 14, 15}));
    if (lowCodes.size() == 8u) {
      EXPECT_EQ(blows[low + 1].dx, -blows[low + 2].dx) << "the double kick strikes both sides";
      EXPECT_EQ(blows[low + 3].y, global.groundPos + 40) << "the slam strike low in front, from the ground";
      EXPECT_EQ(blows[low + 4].dx, 108);
      EXPECT_EQ(blows[low + 4].up, -40);
      EXPECT_EQ(blows[low + 5].dx, 88);
      EXPECT_EQ(blows[low + 5].up, -30);
    }
    Press(Up, 0);  // up out of the duck: a flying axe passes over a ducking pig
    Land();
    Quiet(20);

    // Bites and an axe until the pig dies.
    Enemy& wolf = eng::Create<Enemy>(pig.x + 96, pig.y);
    std::vector<double> hp{pig.hp};
    for (int hit = 0; hit < 9; ++hit) {
      EnemyStrike& bite = eng::Create<EnemyStrike>(pig.x + 40, pig.y - 10);
      bite.owner = wolf;
      Quiet(26);
      hp.push_back(pig.hp);
    }
    ProjectileAxe& axe = eng::Create<ProjectileAxe>(pig.x + 160, pig.y - 54);
    axe.direction = 180;
    axe.speed = 7;
    Quiet(30);
    hp.push_back(pig.hp);
    EXPECT_EQ(hp, (std::vector<double>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(pig.dead);
    EXPECT_TRUE(GameStateIs(kStateOver));
    EXPECT_EQ(sim->Count<GameOverMenu>(), 1);
    Quiet(60);
    EXPECT_EQ(pig.y, global.groundPos + 32);

    // The revival.
    PlayerRevive(pig);
    EXPECT_EQ(pig.hp, 5);
    EXPECT_TRUE(GameStateIs(kStateRunning));
    EXPECT_EQ(sim->Count<GameOverMenu>(), 0);
    Land();
    Press(pig.dir == 1 ? Right : Left, 130);
    EXPECT_EQ(blows.back().code, pose::kJab) << "it fights on";
    return sim->StateHash();
  }
};

TEST_F(ScriptedFight, ThePigFightsDiesAndIsRevivedTheSameWayTwice) {
  const std::uint64_t first = Run();
  const std::vector<Blow> firstBlows = blows;
  blows.clear();
  Start(kModeClassic);
  const std::uint64_t second = Run();
  EXPECT_EQ(first, second);
  EXPECT_EQ(firstBlows, blows);
}

}  // namespace

namespace {

TEST_F(PigFight, TheStateHashSeesThePigsOwnFieldsAndItsHitboxes) {
  const std::vector<PlayerStrike*> made = TapStrikes({Left});
  ASSERT_EQ(made.size(), 1u);
  PlayerStrike& box = *made[0];
  Player& pig = Pig();
  const std::uint64_t base = sim->StateHash();
  struct Change {
    const char* name;
    std::function<void(int)> by;  // +1 changes the field, -1 puts it back
  };
  const Change changes[] = {
      {"the pig's turns in a row", [&](int d) { pig.turnsInRow += d; }},
      {"the pig's safe flag", [&](int) { pig.canBeDamaged = !pig.canBeDamaged; }},
      {"the pig's queue", [&](int d) { pig.actIn += d; }},
      {"the hitbox's gap", [&](int d) { box.gap += d; }},
      {"the hitbox's strike id", [&](int d) { box.strikeid += d; }},
  };
  for (const Change& c : changes) {
    c.by(1);
    EXPECT_NE(sim->StateHash(), base) << c.name;
    c.by(-1);
    EXPECT_EQ(sim->StateHash(), base) << c.name;
  }
}

}  // namespace
