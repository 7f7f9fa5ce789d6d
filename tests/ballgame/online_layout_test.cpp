// At an online match's end the host's restart line sits at the bottom middle, the players line
// at the bottom left and the message log at the bottom right: none covers another, and the
// restart line stands in the middle of the view, at any window shape the game plays in. Texts
// closer than a few pixels read as one line, so they count as covering.
#include <string>
#include <vector>

#include "ballgame/online_match.h"
#include "combat/pig/pig_health.h"
#include "support/layout_boxes.h"

namespace {

using namespace online;

struct Window {
  int w, h;
};

constexpr double kTextGap = 8;

class OnlineEndLayout : public OnlineMatch, public ::testing::WithParamInterface<Window> {
 protected:
  test::RealFontMeasure fonts{sim.backend().display()};
};

TEST_P(OnlineEndLayout, TheRestartLineClearsThePlayersLineAndTheLog) {
  ASSERT_TRUE(fonts.Ok());
  Host();
  sim.backend().headlessWindow().SetDisplaySize(3840, 2400);
  sim.backend().headlessWindow().SetSize(GetParam().w, GetParam().h);
  Members({kHost, kJoiner}, kHost);
  Frame greeting;
  greeting.Greeting(0, "default");
  From(kJoiner, greeting, 2);
  Frame start;
  start.Action(net_action::kStart, 0, 0);
  From(kJoiner, start, 40);
  ASSERT_EQ(TheMpControl()->state, kMpActive);
  mode().p1score = mode().maxScore - 1;
  PlayerDies(*pig(1));
  sim.Step(2);
  ASSERT_TRUE(mode().gameOver);
  const eng::View& view = eng::SceneView();
  ASSERT_NEAR(view.w / view.h, static_cast<double>(GetParam().w) / GetParam().h, 0.01) << "the view follows the window";
  const std::vector<test::Box> drawn = test::FrameBoxes(sim.backend().display(), sim.world().sprites());
  const std::vector<test::Box> restart = test::BoxesOf(drawn, "Press ENTER to restart");
  const std::vector<test::Box> players = test::BoxesOf(drawn, "SERVER | Players: 2");
  ASSERT_EQ(restart.size(), 1u);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_NEAR((restart[0].left + restart[0].right) / 2, view.w / 2, 1) << "in the middle of the view";
  EXPECT_LE(restart[0].bottom, view.h) << "inside the view";
  EXPECT_FALSE(test::Overlap(restart[0], players[0], kTextGap)) << restart[0] << " runs into " << players[0];
  // The log: the right-aligned text over the bottom right corner.
  int logs = 0;
  for (const test::Box& b : drawn) {
    if (b.kind != test::Box::Kind::Text || b.what == restart[0].what || b.what == players[0].what ||
        b.bottom < view.h - 10 || b.right < view.w - 10)
      continue;
    ++logs;
    EXPECT_FALSE(test::Overlap(restart[0], b, kTextGap)) << restart[0] << " runs into " << b;
  }
  EXPECT_EQ(logs, 1) << "the log shows its lines";
}

// From the usual wide window to the tallest shape played without the rotate cover.
INSTANTIATE_TEST_SUITE_P(Windows, OnlineEndLayout,
                         ::testing::Values(Window{1280, 720}, Window{1920, 1080}, Window{1280, 800}, Window{1024, 768},
                                           Window{1280, 1024}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
