/*
 * Checks what happens when an instance creates another and destroys itself from inside each phase
 * of a frame. A Spawner acts once, in the phase that the shared record g names, and writes what it
 * sees back into g, while the Child it makes notes which of its own handlers still run in that
 * frame. A second test destroys an instance ahead of the running loop and creates one during it.
 * The record and Chain's statics outlive a Sim, so each run has to reset them first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sim.h"

namespace {

enum class Phase { Async, Begin, Timer, Key, Frame, Animation, Collision, End, Draw, DrawEnd, Screen };

// What happened in the frame under test.
struct Record {
  // The test sets this one before the run; the fields below are results that the handlers fill in.
  Phase when = Phase::Begin;
  int destroyHandlers = 0;
  // Starts at -1 so that a Spawner that never acted can't pass for the expected count of 0.
  int spawnersSeenAfterDestroy = -1;
  double xReadAfterDestroy = 0;
  std::vector<std::string> childCalls;
};
Record g;

struct Child : eng::Instance {
  void Note(const char* what) {
    if (world().FrameCount() == 0) g.childCalls.push_back(what);
  }
  void OnBeginFrame() override { Note("begin"); }
  void OnFrame() override { Note("frame"); }
  void OnEndFrame() override { Note("end"); }
  void OnDraw() override { Note("draw"); }
  void OnDrawScreen() override { Note("screen"); }
};

struct Wall : eng::Instance {};

struct Spawner : eng::Instance {
  bool done = false;
  static void DeclareCollisions(eng::CollisionTable& collide) { collide.With<&Spawner::Touch>(); }
  void Touch(Wall&) { Act(Phase::Collision); }
  void Act(Phase p) {
    // Set before Create and Destroy below, done keeps a further handler call from acting twice in
    // one case.
    if (p != g.when || done) return;
    done = true;
    world().Create<Child>(x, y);
    Destroy();
    Destroy();  // a second call does nothing
    g.spawnersSeenAfterDestroy = world().Count<Spawner>();
    g.xReadAfterDestroy = x;  // the memory is still ours until the phase ends
  }
  void OnAsync(const eng::AsyncEvent&) override { Act(Phase::Async); }
  void OnBeginFrame() override { Act(Phase::Begin); }
  void OnTimer(int) override { Act(Phase::Timer); }
  void OnKeyPress(int) override { Act(Phase::Key); }
  void OnFrame() override { Act(Phase::Frame); }
  void OnAnimationEnd() override { Act(Phase::Animation); }
  void OnEndFrame() override { Act(Phase::End); }
  void OnDraw() override { Act(Phase::Draw); }
  void OnDrawEnd() override { Act(Phase::DrawEnd); }
  void OnDrawScreen() override { Act(Phase::Screen); }
  void OnDestroy() override { ++g.destroyHandlers; }
};

TEST(CreateDestroy, InEveryPhaseTheDestroyedLeaveAtOnceTheNewJoinLater) {
  using V = std::vector<std::string>;
  struct Case {
    Phase when;
    V childCalls;  // in the same frame
  };
  // Each row is what is left of the frame after the acting phase. A child made in Timer has missed
  // "begin" and starts with "frame"; one made in Draw is not added to the drawing under way and
  // gets only "screen".
  const Case cases[] = {
      {Phase::Async, {"begin", "frame", "end", "draw", "screen"}},
      {Phase::Begin, {"frame", "end", "draw", "screen"}},
      {Phase::Timer, {"frame", "end", "draw", "screen"}},
      {Phase::Key, {"frame", "end", "draw", "screen"}},
      {Phase::Frame, {"end", "draw", "screen"}},
      {Phase::Animation, {"end", "draw", "screen"}},
      {Phase::Collision, {"end", "draw", "screen"}},
      {Phase::End, {"draw", "screen"}},
      {Phase::Draw, {"screen"}},
      {Phase::DrawEnd, {"screen"}},
      {Phase::Screen, {}},
  };
  for (const Case& c : cases) {
    g = Record{};
    g.when = c.when;
    sim::Sim s;
    const auto box = s.AddBoxSprite("box", -4, -4, 4, 4);
    s.world().Create<Wall>(0, 0).sprite = box;
    // At 7 its box spans 3 to 11 and the wall's -4 to 4, so they overlap by one pixel and Touch
    // runs.
    auto& sp = s.world().Create<Spawner>(7, 0);
    sp.sprite = box;
    sp.frameSpeed = 1;  // one-frame sheet: ends every frame
    sp.timer[0] = 1;
    // Without a queued event and a key press, the Async and Key cases would have no handler call
    // to act in.
    s.world().asyncQueue().Push(eng::AsyncEvent{});
    s.Press(eng::key::Enter);
    s.Step();
    const int phase = static_cast<int>(c.when);
    EXPECT_EQ(g.destroyHandlers, 1) << phase;
    EXPECT_EQ(g.spawnersSeenAfterDestroy, 0) << phase;
    EXPECT_EQ(g.xReadAfterDestroy, 7) << phase;
    EXPECT_EQ(g.childCalls, c.childCalls) << phase;
    EXPECT_EQ(s.Count<Child>(), 1) << phase;
    s.Step();
    EXPECT_EQ(s.Count<Spawner>(), 0) << phase;
  }
}

struct Chain : eng::Instance {
  static inline std::vector<int> seen;
  static inline eng::Instance* victim = nullptr;
  void OnFrame() override {
    seen.push_back(Id());
    if (victim && victim != this) victim->Destroy();
    // True for the first call after seen is cleared, so each Step makes one new Chain.
    if (seen.size() == 1) world().Create<Chain>(0, 0);
  }
};

TEST(CreateDestroy, IterationSkipsInstancesDestroyedAheadAndVisitsNewOnesNextFrame) {
  sim::Sim s;
  Chain::seen.clear();
  auto& a = s.world().Create<Chain>(0, 0);
  auto& b = s.world().Create<Chain>(0, 0);
  auto& c = s.world().Create<Chain>(0, 0);
  Chain::victim = &b;
  s.Step();
  EXPECT_EQ(Chain::seen, (std::vector<int>{a.Id(), c.Id()}));
  // b was destroyed in the last Step, so its pointer must not be used in the next one.
  Chain::victim = nullptr;
  Chain::seen.clear();
  s.Step();
  EXPECT_EQ(Chain::seen.size(), 3u);  // a, c and the one a made
}

}  // namespace
