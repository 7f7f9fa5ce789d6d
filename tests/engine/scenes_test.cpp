/*
 * Checks how a world starts, changes and restarts scenes, and which instances survive. A scene is
 * added by name with optional creation code; StartScene enters it at once, while GotoScene and
 * RestartScene wait for the end of the frame that Step runs. Named instances write their events to
 * the shared g_events, which lets a test compare the exact order across instances and creation
 * code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/sim.h"

namespace {

// Shared by the tests and not reset between them, so a test must clear it before comparing.
std::vector<std::string> g_events;

struct Named : eng::Instance {
  std::string name;
  void OnSceneEnd() override { g_events.push_back(name + " end"); }
  void OnSceneStart() override { g_events.push_back(name + " start"); }
  void OnDestroy() override { g_events.push_back(name + " destroy"); }
  void OnCleanUp() override { g_events.push_back(name + " cleanup"); }
};

Named& Make(sim::Sim& s, const std::string& name, bool persistent) {
  auto& n = s.world().Create<Named>(0, 0);
  n.name = name;
  n.persistent = persistent;
  return n;
}

TEST(Scenes, TheFirstSceneSeesThePadsAlreadyPluggedIn) {
  sim::Sim s;
  // The pad is connected before the scene starts, as the creation code runs inside StartScene and
  // reads the pad state there.
  s.ConnectPad(1);
  bool seen = false;
  s.world().AddScene({"RoomSplash", [&seen](eng::World& w) { seen = w.input().PadConnected(1); }});
  ASSERT_TRUE(s.world().StartScene("RoomSplash"));
  EXPECT_TRUE(seen);
}

TEST(Scenes, ChangeAfterTheFrameKeepsPersistentAndDeactivatedPersistentInstances) {
  sim::Sim s;
  s.world().AddScene({"RoomStart", {}});
  eng::Scene game{"RoomGame", [](eng::World& w) {
                    g_events.push_back("create code");
                    w.Create<Named>(0, 0).name = "made";
                  }};
  game.width = 2560;
  game.view = {100, 0, 640, 360};
  s.world().AddScene(game);
  ASSERT_TRUE(s.world().StartScene("RoomStart"));
  auto& keeper = Make(s, "keeper", true);
  Make(s, "local", false);
  Make(s, "frozen", true);
  Make(s, "frozenLocal", false);
  // The cast to Named holds because this world has no instance of another type at this point.
  s.world().DeactivateWhere([](const eng::Instance& i) { return static_cast<const Named&>(i).name.starts_with("frozen"); });
  g_events.clear();

  s.world().GotoScene("RoomGame");
  EXPECT_EQ(s.world().CurrentScene()->name, "RoomStart");  // not before the frame ends
  s.Step();
  // Deactivated instances hear neither end nor start, yet frozenLocal still gets its cleanup
  // because it is dropped with the old scene. No destroy event appears for those left behind. The
  // creation code runs before the start events, so "made" receives one as well.
  EXPECT_EQ(g_events, (std::vector<std::string>{"keeper end", "local end", "local cleanup", "frozenLocal cleanup",
                                                "create code", "keeper start", "made start"}));
  EXPECT_EQ(s.world().CurrentScene()->name, "RoomGame");
  EXPECT_EQ(s.world().SceneWidth(), 2560);
  EXPECT_EQ(s.world().SceneHeight(), 720);  // the default
  EXPECT_EQ(keeper.name, "keeper");
  // keeper and made are counted; frozen is stored but inactive until ActivateAll.
  EXPECT_EQ(s.Count<Named>(), 2);
  s.world().ActivateAll();
  EXPECT_EQ(s.Count<Named>(), 3);  // the deactivated persistent one came along

  // The view is the scene's; the screen layer is sized to it.
  s.Step();
  ASSERT_GE(s.draws().size(), 2u);
  EXPECT_EQ(s.draws().front().x1, 100);
  EXPECT_EQ(s.draws().front().w, 640);
  auto layer = std::find_if(s.draws().begin(), s.draws().end(),
                            [](const eng::DrawCall& c) { return c.type == eng::DrawCall::Type::ScreenLayer; });
  ASSERT_NE(layer, s.draws().end());
  EXPECT_EQ(layer->w, 640);
  EXPECT_EQ(layer->h, 360);
}

TEST(Scenes, RestartRunsTheCreationCodeAgainAndUnknownNamesAreLoggedAndIgnored) {
  sim::Sim s;
  int created = 0;
  s.world().AddScene({"RoomPopup", [&created](eng::World& w) {
                        ++created;
                        w.Create<Named>(0, 0).name = "popup";
                      }});
  ASSERT_TRUE(s.world().StartScene("RoomPopup"));
  s.world().RestartScene();
  s.Step();
  // Once for StartScene and once for the restart. The count stays at 1 because the first popup
  // went with the old run of the scene.
  EXPECT_EQ(created, 2);
  EXPECT_EQ(s.Count<Named>(), 1);
  s.world().GotoScene("RoomNowhere");
  s.Step();
  EXPECT_EQ(s.world().CurrentScene()->name, "RoomPopup");
  EXPECT_TRUE(s.Logged("RoomNowhere"));
  // StartScene reports an unknown name through its result, whereas GotoScene returns to its caller
  // and the name turns up in the log.
  EXPECT_FALSE(s.world().StartScene("RoomNowhere"));
}

TEST(Scenes, DeactivatedInstancesGetNoEventsAndAreNotDrawn) {
  struct Busy : eng::Instance {
    int frames = 0;
    void OnFrame() override { ++frames; }
  };
  struct Pause : eng::Instance {};
  sim::Sim s;
  const auto box = s.AddBoxSprite("box", -1, -1, 1, 1);
  auto& busy = s.world().Create<Busy>(0, 0);
  busy.sprite = box;
  busy.speed = 1;
  s.world().Create<Pause>(0, 0);
  s.world().DeactivateAllExcept<Pause>();
  s.Step(3);
  EXPECT_EQ(busy.frames, 0);
  EXPECT_EQ(busy.x, 0);
  EXPECT_EQ(s.Count<Pause>(), 1);
  for (const auto& c : s.draws()) EXPECT_NE(c.type, eng::DrawCall::Type::Sprite);
  s.world().Activate<Busy>();
  // One frame moves it by its speed of 1, so the three frames spent inactive are not made up for
  // afterwards.
  s.Step();
  EXPECT_EQ(busy.frames, 1);
  EXPECT_EQ(busy.x, 1);
}

}  // namespace
