/*
 * Checks the order of handlers within a frame, the order of drawing, and how motion and animation
 * advance. Probe logs each call to the shared g_calls as its name, a colon and the handler, some
 * with a position read at that moment, so the log shows when a handler ran and what had already
 * moved by then. CallsOf picks out the calls of one instance. Tests clear the log before the Step
 * they look at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/sim.h"

namespace {

std::vector<std::string> g_calls;
// The default lets a Probe log its end and draw calls in tests that have no particles.
std::function<double()> g_particleX = [] { return 0.0; };

struct Probe : eng::Instance {
  std::string name;
  void Note(const std::string& what) { g_calls.push_back(name + ":" + what); }
  void OnAsync(const eng::AsyncEvent&) override { Note("async"); }
  void OnBeginFrame() override { Note("begin prev=" + std::to_string(static_cast<int>(xprevious))); }
  void OnTimer(int i) override { Note("timer" + std::to_string(i)); }
  void OnKeyPress(int) override { Note("key"); }
  void OnFrame() override { Note("frame x=" + std::to_string(static_cast<int>(x))); }
  void OnAnimationEnd() override { Note("animation-end"); }
  void OnEndFrame() override { Note("end particle=" + std::to_string(static_cast<int>(g_particleX()))); }
  void OnDraw() override { Note("draw particle=" + std::to_string(static_cast<int>(g_particleX()))); }
  void OnDrawEnd() override { Note("draw-end"); }
  void OnDrawScreen() override { Note("screen"); }
  void OnSceneEnd() override { Note("scene-end"); }
  void OnSceneStart() override { Note("scene-start"); }
};

struct Target : Probe {};
struct Mover : Probe {
  static void DeclareCollisions(eng::CollisionTable& collide) { collide.With<&Mover::Touch>(); }
  void Touch(Target&) { Note("collide x=" + std::to_string(static_cast<int>(x))); }
};

std::vector<std::string> CallsOf(const std::string& name) {
  std::vector<std::string> out;
  // Searching back from position 0 can match only at the start, and the colon keeps "near" from
  // also taking the calls of "near2".
  for (const auto& c : g_calls)
    if (c.rfind(name + ":", 0) == 0) out.push_back(c.substr(name.size() + 1));
  return out;
}

TEST(FrameOrder, EveryPhaseRunsOnceInTheFixedOrder) {
  g_calls.clear();
  sim::Sim s;
  const auto box = s.AddBoxSprite("box", -8, -8, 8, 8, 2);
  s.world().AddScene({"Arena", {}});
  s.world().AddScene({"Next", {}});
  ASSERT_TRUE(s.world().StartScene("Arena"));
  auto& target = s.world().Create<Target>(20, 0);
  target.name = "T";
  target.sprite = box;
  auto& m = s.world().Create<Mover>(10, 0);
  m.name = "M";
  m.sprite = box;
  // Frame 1 of a two-frame strip plus a speed of 1 reaches 2, the end of the strip, so the
  // animation ends in this very Step.
  m.frame = 1;
  m.frameSpeed = 1;
  m.timer[0] = 1;
  // Separates the phases around the move: "frame" still logs x=10 and "collide" logs x=12.
  m.speed = 2;
  // A particle moving 1 px a frame shows when the particle phase ran.
  eng::ParticleWorld& particles = s.world().particles();
  const int system = particles.CreateSystem(0);
  const int type = particles.CreateType();
  // Born at 0 and moving 1 a frame, the particle reads 0 in the end phase and 1 in draw, which
  // places the particle phase between the two.
  particles.Type(type)->speed = {1, 1};
  particles.Type(type)->SetLife(10, 10);
  particles.Emit(system, type, 0, 0, 1);
  g_particleX = [&] { return particles.System(system)->particles().front().x; };
  s.world().asyncQueue().Push(eng::AsyncEvent{});
  s.Press(eng::key::Space);
  // Only a request here: M still goes through the whole frame in the old scene, and the change
  // follows after "screen".
  s.world().GotoScene("Next");
  // Keeps M alive across the change; otherwise it could not log "scene-start" in the new scene.
  m.persistent = true;
  g_calls.clear();
  s.Step();

  const std::vector<std::string> expected = {
      "async", "begin prev=10", "timer0", "key", "frame x=10", "animation-end", "collide x=12",
      "end particle=0", "draw particle=1", "draw-end",      "screen", "scene-end", "scene-start"};
  EXPECT_EQ(CallsOf("M"), expected);
  // The hook above refers to locals of this test and must not be called once they are gone.
  g_particleX = [] { return 0.0; };
  // Within a phase, creation order: T was made first.
  const auto at = [](const std::string& c) { return std::find(g_calls.begin(), g_calls.end(), c) - g_calls.begin(); };
  EXPECT_LT(at("T:end particle=0"), at("M:end particle=0"));
  EXPECT_EQ(s.world().CurrentScene()->name, "Next");
}

TEST(FrameOrder, DrawGoesFromLargerDepthToSmallerAndCreationOrderBreaksTies) {
  g_calls.clear();
  sim::Sim s;
  for (auto [name, depth] : {std::pair{"near", 5.0}, std::pair{"far", 10.0}, std::pair{"near2", 5.0},
                             std::pair{"front", -3.0}}) {
    s.world().Create<Probe>(0, 0, depth).name = name;
  }
  // At depth 100 it would come first, as a nameless ":draw", if hidden instances were drawn.
  s.world().Create<Probe>(0, 0, 100).visible = false;
  s.Step();
  std::vector<std::string> draws;
  // Cutting at the first space drops the particle value, so "far:draw particle=0" becomes
  // "far:draw"; "draw-end" does not match the search.
  for (const auto& c : g_calls)
    if (c.find(":draw particle") != std::string::npos) draws.push_back(c.substr(0, c.find(' ')));
  EXPECT_EQ(draws, (std::vector<std::string>{"far:draw", "near:draw", "near2:draw", "front:draw"}));
}

TEST(FrameOrder, MotionMovesAlongTheDirectionAndMotionAddSumsVectors) {
  sim::Sim s;
  auto& p = s.world().Create<Probe>(100, 100);
  p.speed = 10;
  // y grows downwards, so moving up takes y from 100 to 90.
  p.direction = 90;  // up
  s.Step();
  EXPECT_NEAR(p.x, 100, 1e-9);
  EXPECT_NEAR(p.y, 90, 1e-9);
  p.speed = -10;  // backwards
  s.Step();
  EXPECT_NEAR(p.y, 100, 1e-9);
  p.speed = 3, p.direction = 0;
  // 3 to the right and 4 up add up to a vector of length 5, at atan(4/3), about 53.13 degrees.
  p.MotionAdd(90, 4);
  EXPECT_NEAR(p.speed, 5, 1e-9);
  EXPECT_NEAR(p.direction, 53.130102354, 1e-6);
}

TEST(FrameOrder, AnimationWrapsBothWaysAndDrawsTheWholeFrame) {
  g_calls.clear();
  sim::Sim s;
  struct Anim : eng::Instance {
    int ends = 0;
    void OnAnimationEnd() override { ++ends; }
  };
  auto& a = s.world().Create<Anim>(0, 0);
  a.SetSprite(s.AddBoxSprite("strip", 0, 0, 4, 4, 4));
  a.frameSpeed = 0.5;
  s.Step(7);  // 3.5
  EXPECT_EQ(a.ends, 0);
  // The fraction is dropped, not rounded: 3.5 draws frame 3.
  EXPECT_EQ(s.draws()[1].sprite.frame, 3);
  s.Step();  // 4.0 wraps to 0
  EXPECT_EQ(a.ends, 1);
  EXPECT_NEAR(a.frame, 0, 1e-9);
  a.frameSpeed = -1;
  s.Step();  // -1 wraps to 3
  EXPECT_EQ(a.ends, 2);
  EXPECT_NEAR(a.frame, 3, 1e-9);
}

}  // namespace
