// The frame: one fixed order of phases, each over the active instances in creation order.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/world.h"

namespace eng {

// Does nothing once the game has ended. Scene changes asked for by GotoScene or RestartScene wait
// in pendingScene_ until drawing is done, so the phases of one frame all run in one scene. The end
// is handled after that change: if both were asked for, OnGameEnd reaches the instances of the new
// scene.
void World::Step() {
  if (ended_) return;
  PollInput();
  backend_.audio().Update();  // fades move on once a frame
  DeliverAsync();
  // Taken before this frame's own events and motion, so x - xprevious covers moves by handlers as
  // well as by speed. Moves made in OnAsync come earlier and are not in it.
  RunPhase("previous positions", [](Instance& i) { i.xprevious = i.x, i.yprevious = i.y; });
  RunPhase("OnBeginFrame", [](Instance& i) { i.OnBeginFrame(); });
  RunPhase("OnTimer", [this](Instance& i) { RunTimers(i); });
  RunPhase("key and mouse events", [this](Instance& i) { RunInputEvents(i); });
  RunPhase("OnFrame", [](Instance& i) { i.OnFrame(); });
  RunPhase("motion", [this](Instance& i) { Move(i); });
  RunPhase("OnAnimationEnd", [this](Instance& i) { Animate(i); });
  CollisionPhase();
  RunPhase("OnEndFrame", [](Instance& i) { i.OnEndFrame(); });
  particles_.Step();
  DrawPasses();
  if (pendingScene_ >= 0) {
    const int next = pendingScene_;
    // Cleared before the change, so a GotoScene called from OnSceneEnd, the creation code or
    // OnSceneStart is kept and served at the end of the next frame.
    pendingScene_ = -1;
    ChangeScene(next);
  }
  if (endRequested_) {
    RunPhase("OnGameEnd", [](Instance& i) { i.OnGameEnd(); });
    ended_ = true;
  }
  ++frames_;
}

void World::PollInput() {
  ClearTransientInput(snapshot_);
  backend_.input().Poll(snapshot_);
  input_.Update(snapshot_, view_, backend_.window().Width(), backend_.window().Height());
  if (snapshot_.quitRequested) EndGame();
}

void World::DeliverAsync() {
  for (AsyncSource* source : asyncSources_) source->Poll(async_);
  for (const AsyncEvent& event : async_.Drain()) {
    RunPhaseOver(asyncListeners_, "OnAsync", [&event](Instance& i) { i.OnAsync(event); });
  }
}

void World::RunTimers(Instance& inst) {
  // A timer at 0 or below is off; one set to 3 fires on the third pass. Timers run in index order,
  // so a handler of timer 2 that sets timer 5 to 1 fires it in the same pass, while timer 1 would
  // wait for the next frame.
  for (int t = 0; t < kTimerCount && inst.Live(); ++t) {
    if (inst.timer[t] <= 0) continue;
    if (--inst.timer[t] == 0) {
      inst.timer[t] = -1;  // before the handler, so it may re-arm
      inst.OnTimer(t);
    }
  }
}

void World::RunInputEvents(Instance& inst) {
  for (int key : snapshot_.keysPressed) {
    if (!inst.Live()) return;
    inst.OnKeyPress(key);
  }
  if (!inst.Live()) return;
  // Tested after the key handlers, so an instance they moved is tested where it now stands.
  // hovered_ keeps the last result, which makes enter and leave fire only on a change.
  const bool inside = Contains(ShapeOf(inst), input_.MouseX(), input_.MouseY());
  if (inside != inst.hovered_) {
    inst.hovered_ = inside;
    if (inside) {
      inst.OnMouseEnter();
    } else {
      inst.OnMouseLeave();
    }
  }
  if (!inside) return;
  for (MouseButton b : snapshot_.mousePressed) {
    // Asked again before each press, since the enter handler or an earlier press may have
    // destroyed the instance.
    if (!inst.Live()) return;
    inst.OnMousePress(b);
  }
}

void World::Move(Instance& inst) {
  if (inst.speed == 0) return;
  inst.x += LengthDirX(inst.speed, inst.direction);
  inst.y += LengthDirY(inst.speed, inst.direction);
}

void World::Animate(Instance& inst) {
  const SpriteInfo* info = sprites().Get(inst.sprite);
  if (!info || info->frames <= 0 || inst.frameSpeed == 0) return;
  const double frames = info->frames;
  inst.frame += inst.frameSpeed;
  if (inst.frame >= frames || inst.frame < 0) {
    // Wraps in both directions and keeps the fraction. With 4 frames, 4.5 becomes 0.5 (floor of
    // 1.125 is 1), and -0.5 becomes 3.5 (floor of -0.125 is -1).
    inst.frame -= std::floor(inst.frame / frames) * frames;
    if (inst.frame >= frames) inst.frame = 0;  // rounding of a tiny negative frame
    inst.OnAnimationEnd();
  }
}

// Merges two lists, both sorted deepest first. The stable sorts keep creation order among
// instances of equal depth. drawOrder_ holds plain pointers to instances owned by all_, so the
// sweep has to wait until the loop is over.
void World::RunDrawPass(const char* name, void (Instance::*handler)(), bool withParticles) {
  drawOrder_.clear();
  for (const auto& p : all_)
    if (p->Live() && p->visible) drawOrder_.push_back(p.get());
  std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  // Particle systems, deepest first, each drawn after the instances of its own depth.
  systemOrder_.clear();
  if (withParticles) particles_.ForEachSystem([this](double depth, ParticleSystem& s) { systemOrder_.push_back({depth, &s}); });
  std::stable_sort(systemOrder_.begin(), systemOrder_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  Renderer& renderer = backend_.renderer();
  auto nextSystem = systemOrder_.begin();
  ++phaseDepth_;
  // Instances created while drawing join from the next pass on.
  Guarded(name, [&] {
    for (Instance* p : drawOrder_) {
      // The strict comparison puts a system after the instances of its own depth. With instances
      // at 10 and 5 and systems at 7 and 5, the order is instance 10, system 7, instance 5, and
      // system 5 is left to the loop at the end.
      for (; nextSystem != systemOrder_.end() && nextSystem->first > p->depth; ++nextSystem) nextSystem->second->Draw(renderer);
      if (p->Live() && p->visible) RunningNow(p), (p->*handler)();
    }
  });
  for (; nextSystem != systemOrder_.end(); ++nextSystem) nextSystem->second->Draw(renderer);
  --phaseDepth_;
  Sweep();
}

// Call it only while an exception is being handled, or current_exception() is null. The name comes
// from the running instance's dynamic type, so a failing Foreground reads like
// "Foreground.OnDraw"; with no running instance the handler's name stands alone.
void World::HandlerFailed(const char* handler) const {
  const std::string routine = running_ ? DemangledName(typeid(*running_)) + "." + handler : std::string(handler);
  detail::CrashFromException(routine, std::current_exception());
}

void World::DrawPasses() {
  const Scene* scene = CurrentScene();
  Renderer& r = backend_.renderer();
  r.BeginFrame(view_, scene ? scene->background : kBlack);
  RunDrawPass("OnDraw", &Instance::OnDraw, true);
  RunDrawPass("OnDrawEnd", &Instance::OnDrawEnd, false);
  r.BeginScreenLayer(view_.w, view_.h);
  RunDrawPass("OnDrawScreen", &Instance::OnDrawScreen, false);
  r.EndFrame();
}

}  // namespace eng
