// A whole local match played on the two players' own keys: a rally to a lit button, a ball left
// to bounce out, a wolf's bite, rallies to the winner's star and the Enter restart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ball_game.h"
#include "ballgame/ball_button.h"
#include "ballgame/ball_match.h"
#include "ballgame/ball_score.h"
#include "ballgame/ball_settings.h"
#include "combat/wolves/enemy_wolf.h"

namespace {

// Player 1 plays on WASD, player 2 on the arrows (the default schemes). A pig strikes toward a
// ball of its half that comes within reach, on every fourth frame.
class KeyPlayers {
 public:
  explicit KeyPlayers(sim::GameSim& sim) : sim_(sim) {}
  void Step(bool playing) {
    for (const auto& keys : kKeys) {
      for (int key : keys) sim_.Release(key);
    }
    if (playing && sim_.world().FrameCount() % 4 == 0) {
      const BallMode& mode = *sim_.First<BallMode>();
      for (int slot : {0, 1}) Strike(mode, slot);
    }
    sim_.Step();
  }

 private:
  static constexpr int kKeys[2][2] = {{eng::key::Letter('A'), eng::key::Letter('D')}, {eng::key::Left, eng::key::Right}};

  void Strike(const BallMode& mode, int slot) {
    const Player* pig = BallSlotPig(mode, slot);
    if (!pig || pig->dead) return;
    const int half = slot == 0 ? -1 : 1;
    bool pressed = false;
    eng::ForEach<Ball>([&](const Ball& ball) {
      const bool near = std::abs(ball.x - pig->x) < 115 && ball.y > pig->y - 90 && ball.y < pig->y + 30;
      if (pressed || ball.side != half || !near) return;
      sim_.Press(kKeys[slot][ball.x < pig->x ? 0 : 1]);
      pressed = true;
    });
  }

  sim::GameSim& sim_;
};

// What the match went through.
struct Played {
  std::vector<std::string> points;  // the rule of each point, in order
  std::vector<int> serveSlots;      // which slot each serve went to
  bool restarted = false;
  std::uint64_t hash = 0;
};

// The rule of the point just given, read from the field as the point left it.
std::string RuleOf(const BallMode& mode, bool wolfOut) {
  if (mode.b1.get()->on || mode.b2.get()->on) return "button";
  if (BallSlotPig(mode, 0)->dead || BallSlotPig(mode, 1)->dead) return wolfOut ? "bite" : "death";
  return "bounces";
}

Played PlayMatch(std::uint64_t seed) {
  Played played;
  sim::GameSim sim(seed);
  BallMode* mode = balltest::EnterBallGame(sim);
  if (!mode) return played;
  BallConfigChange("maxscore", 0);
  BallConfigChange("buttons", 0);
  KeyPlayers players(sim);
  const auto serveTo = [&] { played.serveSlots.push_back(1 - mode->serveTo); };
  StartWolfieBall();
  serveTo();
  int scored = 0;
  bool wolfOut = false;
  // The rallies first, then a ball left alone, then a wolf, then rallies again to the end.
  for (int frame = 0; frame < 20000 && !mode->gameOver; ++frame) {
    const int phase = static_cast<int>(played.points.size());
    const bool playing = phase == 0 || phase >= 3;
    if (phase == 2 && !wolfOut && mode->respawn == 0) {
      eng::Create<EnemyWolf>(-100, 0);
      wolfOut = true;
    }
    const bool waiting = mode->respawn > 0;
    players.Step(playing);
    if (waiting && mode->respawn == 0) serveTo();
    if (mode->p1score + mode->p2score != scored) {
      scored = mode->p1score + mode->p2score;
      played.points.push_back(RuleOf(*mode, wolfOut && phase == 2));
    }
  }
  if (!mode->gameOver || !sim.First<BallScore>()->star) return played;
  sim.Press(eng::key::Enter);
  players.Step(false);
  sim.Release(eng::key::Enter);
  played.restarted = !mode->gameOver && mode->p1score == 0 && mode->p2score == 0 && sim.Count<Ball>() == 1;
  played.hash = sim.StateHash();
  const BallSettings saved = BallSettingsRead();
  if (saved.maxScore != 3 || saved.buttons != 0) played.points.push_back("settings not saved");
  return played;
}

TEST(BallMatch, TwoPlayersPlayAMatchOnTheirKeysByEveryRule) {
  const Played played = PlayMatch(7);
  ASSERT_GE(played.points.size(), 3u);
  EXPECT_EQ(played.points[0], "button");
  EXPECT_EQ(played.points[1], "bounces");
  EXPECT_EQ(played.points[2], "bite");
  EXPECT_TRUE(played.restarted);
  ASSERT_GE(played.serveSlots.size(), 3u);
  for (std::size_t i = 1; i < played.serveSlots.size(); ++i) {
    EXPECT_NE(played.serveSlots[i], played.serveSlots[i - 1]) << "serve " << i << " alternates";
  }
  EXPECT_EQ(played.hash, PlayMatch(7).hash) << "one script, one match";
}

}  // namespace
