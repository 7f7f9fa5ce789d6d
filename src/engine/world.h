#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets.h"
#include "engine/async.h"
#include "engine/backend.h"
#include "engine/bounds_grid.h"
#include "engine/draw_state.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/math.h"
#include "engine/particles/particle_world.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/services/crash_hook.h"
#include "engine/sprites.h"
#include "engine/world_services.h"

namespace eng {

struct WorldOptions {
  std::uint64_t seed = 1;
  std::string saveFolder;  // where the game's files go; "" is the player's own save folder
  float sceneWidth = 1280, sceneHeight = 720;
  Assets* assets = nullptr;  // shared with the backend; null gives the world empty registries
};

// Owns the instances, runs the frame and the scenes.
class World {
 public:
  explicit World(Backend& backend, WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Backend& backend() { return backend_; }
  Assets& assets() { return *assets_; }
  SpriteRegistry& sprites() { return assets_->sprites; }
  const SpriteRegistry& sprites() const { return assets_->sprites; }
  SoundRegistry& sounds() { return assets_->sounds; }
  WorldServices& services() { return *services_; }
  RandomGenerator& random() { return random_; }
  const InputState& input() const { return input_; }
  DrawState& drawState() { return draw_; }
  AsyncQueue& asyncQueue() { return async_; }
  const WorldOptions& options() const { return options_; }
  long long FrameCount() const { return frames_; }

  // The frame rate the loop aims at, clamped to 15..60, and the rate it reached lately.
  static constexpr int kMinFps = 15, kMaxFps = 60;
  void SetTargetFps(int fps) { targetFps_ = std::clamp(fps, kMinFps, kMaxFps); }
  int TargetFps() const { return targetFps_; }
  double Fps() const { return measuredFps_; }
  void SetMeasuredFps(double fps) { measuredFps_ = fps; }

  // Sources polled at the start of each frame, before the queue is delivered.
  void AddAsyncSource(AsyncSource* source);
  void RemoveAsyncSource(AsyncSource* source);
  // Stepped after end-frame; each system is drawn among the instances by its depth.
  ParticleWorld& particles() { return particles_; }

  // --- Instances ---------------------------------------------------------------------------
  // OnCreate runs at once; the caller may still set fields before the first timer tick.
  template <class T>
  T& Create(double x, double y) {
    static_assert(std::is_base_of_v<Instance, T>);
    auto owned = std::make_unique<T>();
    T& inst = *owned;
    Adopt(std::move(owned), KindInfoOf<T>(), x, y, nullptr);
    return inst;
  }
  template <class T>
  T& Create(double x, double y, double depth) {
    static_assert(std::is_base_of_v<Instance, T>);
    auto owned = std::make_unique<T>();
    T& inst = *owned;
    Adopt(std::move(owned), KindInfoOf<T>(), x, y, &depth);
    return inst;
  }
  // The destroy handlers run at once, once; the memory lives until the end of the phase.
  void Destroy(Instance& inst);
  Instance* Resolve(InstanceHandle handle) const;

  // --- Queries: a kind and its children, in creation order, active instances only --------
  template <class T, class F>
  void ForEach(F&& f) {
    const int kind = KindIdOf<T>();
    KindList& list = ListFor(kind, &IsKindOf<T>);
    for (std::size_t i = 0, n = list.members.size(); i < n; ++i) {
      Instance* p = list.members[i];
      if (p->Live()) f(static_cast<T&>(*p));
    }
  }
  template <class T>
  int Count() {
    int n = 0;
    ForEach<T>([&n](T&) { ++n; });
    return n;
  }
  template <class T>
  T* First() {
    return FindFirst<T>([](const Instance&) { return true; });
  }
  template <class T>
  bool Exists() {
    return First<T>() != nullptr;
  }
  template <class T>
  T* Nearest(double px, double py) {
    return Extreme<T>(px, py, [](double d, double best) { return d < best; });
  }
  template <class T>
  T* Farthest(double px, double py) {
    return Extreme<T>(px, py, [](double d, double best) { return d > best; });
  }
  // Masks and areas go through a grid over the kind's placed masks, so only near ones are tested.
  // The first instance whose mask holds the point.
  template <class T>
  T* At(double px, double py) {
    T* found = nullptr;
    VisitNear<T>(Bounds{px, py, px, py}, nullptr, [&](Instance& i) { return Contains(ShapeOf(i), px, py); },
                 [&](T& t) { return found = &t, false; });
    return found;
  }
  // The first other instance whose mask overlaps `inst`'s mask.
  template <class T>
  T* Overlapping(Instance& inst) {
    return FirstOverlapping<T>(ShapeOf(inst), &inst);
  }
  // As if `inst` stood at (px, py).
  template <class T>
  T* Overlapping(Instance& inst, double px, double py) {
    return FirstOverlapping<T>(ShapeAt(inst, px, py), &inst);
  }
  // The first instance whose mask overlaps an area (BoxShape, CircleShape, LineShape).
  template <class T>
  T* Overlapping(const Shape& area) {
    return FirstOverlapping<T>(area, nullptr);
  }
  // Every other instance whose mask overlaps `inst`'s mask, or an area. Instances that `f`
  // creates are not visited; one that it moves is tested where it stands when reached.
  template <class T, class F>
  void ForEachOverlapping(Instance& inst, F&& f) {
    EachOverlapping<T>(ShapeOf(inst), &inst, f);
  }
  template <class T, class F>
  void ForEachOverlapping(const Shape& area, F&& f) {
    EachOverlapping<T>(area, nullptr, f);
  }
  // Every stored instance, deactivated ones too, in creation order (state dumps and hashes).
  template <class F>
  void ForEachStored(F&& f) const {
    for (const auto& p : all_)
      if (!p->Destroyed()) f(static_cast<const Instance&>(*p));
  }

  // The placed mask of an instance (sprite's mask unless `mask` is set).
  const Shape& ShapeOf(Instance& inst);
  Shape ShapeAt(const Instance& inst, double px, double py) const;

  // --- Deactivation ------------------------------------------------------------------------
  void Deactivate(Instance& inst) { inst.active_ = false; }
  void DeactivateWhere(const std::function<bool(const Instance&)>& pred);
  template <class... Keep>
  void DeactivateAllExcept() {
    DeactivateWhere([](const Instance& i) { return !(IsKindOf<Keep>(i) || ...); });
  }
  template <class T>
  void Activate() {
    KindList& list = ListFor(KindIdOf<T>(), &IsKindOf<T>);
    for (Instance* p : list.members) p->active_ = true;
  }
  void ActivateAll();

  // --- Scenes ------------------------------------------------------------------------------
  void AddScene(Scene scene);
  // Enters a scene now; for start-up, outside any frame. False (and a log line) when unknown.
  // Before the first scene the input is read once, so its creation sees the pads plugged in.
  bool StartScene(const std::string& name);
  // Both take effect after the current frame.
  void GotoScene(const std::string& name);
  void RestartScene();
  const Scene* CurrentScene() const { return current_ < 0 ? nullptr : &scenes_[current_]; }
  View& view() { return view_; }
  float SceneWidth() const;
  float SceneHeight() const;

  // --- The frame ---------------------------------------------------------------------------
  void Step();
  // Ends the game after the current frame: every active instance gets OnGameEnd.
  void EndGame() { endRequested_ = true; }
  bool Ended() const { return ended_; }

 private:
  // A grid over a kind's members as they were placed when it was built; members whose mask
  // changed since, and members created since, are tested one by one until it is built again.
  struct KindGrid {
    bool built = false;
    std::size_t placed = 0;  // members[0, placed) are in the grid
    std::vector<Bounds> bounds;
    std::vector<std::uint32_t> versions;  // each placed member's shape version
    std::vector<char> moved;
    std::vector<int> movedList;
    std::uint64_t checkedAt = 0;  // the epoch it was last checked against
    BoundsGrid grid;
  };
  struct KindList {
    KindTest test = nullptr;
    std::vector<Instance*> members;
    KindGrid grid;
  };
  // What this world knows of one kind that instances are created as.
  struct KindRecord {
    std::vector<signed char> isA;  // by list kind: -1 not yet known, 0 no, 1 yes
    std::vector<int> lists;        // the lists it belongs to
    std::size_t classified = 0;    // how much of listOrder_ it was checked against
    bool listensAsync = false;
    std::vector<CollisionTable::Entry> collisions;
  };
  // Index lists for the queries; nested queries each take their own.
  class Scratch {
   public:
    explicit Scratch(World& w) : world_(w), list_(w.TakeScratch()) {}
    ~Scratch() { --world_.scratchDepth_; }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<int>& list() { return list_; }

   private:
    World& world_;
    std::vector<int>& list_;
  };
  struct Slot {
    Instance* inst = nullptr;
    std::uint32_t generation = 0;
  };

  void Adopt(std::unique_ptr<Instance> owned, const KindInfo& info, double x, double y, const double* depth);
  KindRecord& RecordFor(const KindInfo& info, const Instance& first);
  bool Belongs(KindRecord& record, int listKind, const Instance& sample);
  KindList& ListFor(int kind, KindTest test);
  void FreeSlot(Instance& inst);
  void Sweep();
  // Runs `body`, naming `handler` for a fatal signal; an exception escaping it is reported
  // as a crash in the kind and handler that were running.
  template <class F>
  void Guarded(const char* handler, F&& body) {
    RoutineScope routine(handler);
    RunningNow(nullptr);
    try {
      body();
    } catch (...) {
      HandlerFailed(handler);
    }
    RunningNow(nullptr);
  }
  void RunningNow(const Instance* inst) {
    running_ = inst;
    SetRunningKind(inst ? &typeid(*inst) : nullptr);
  }
  template <class List, class F>
  void RunPhaseOver(const List& list, const char* handler, F&& f) {
    // Instances created during the phase join from the next phase on.
    ++phaseDepth_;
    Guarded(handler, [&] {
      for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        Instance* p = &*list[i];
        if (p->Live()) RunningNow(p), f(*p);
      }
    });
    --phaseDepth_;
    Sweep();
  }
  template <class F>
  void RunPhase(const char* handler, F&& f) {
    RunPhaseOver(all_, handler, f);
  }
  [[noreturn]] void HandlerFailed(const char* handler) const;
  template <class T, class Pred>
  T* FindFirst(Pred&& pred) {
    KindList& list = ListFor(KindIdOf<T>(), &IsKindOf<T>);
    for (Instance* p : list.members)
      if (p->Live() && pred(*p)) return static_cast<T*>(p);
    return nullptr;
  }
  // Visits, in creation order, the members of T near `near` that `test` accepts, until `visit`
  // returns false.
  template <class T, class Test, class Visit>
  void VisitNear(const Bounds& near, const Instance* skip, Test&& test, Visit&& visit) {
    KindList& list = ListFor(KindIdOf<T>(), &IsKindOf<T>);
    CheckGrid(list);
    Scratch candidates(*this);
    Candidates(list, near, -1, list.members.size(), candidates.list());
    for (int index : candidates.list()) {
      Instance* p = list.members[index];
      if (p != skip && p->Live() && test(*p) && !visit(static_cast<T&>(*p))) return;
    }
  }
  template <class T, class F>
  void EachOverlapping(Shape area, const Instance* skip, F& f) {
    VisitNear<T>(BoundsOf(area), skip, [&](Instance& i) { return Overlap(area, ShapeOf(i)); },
                 [&](T& t) { return f(t), true; });
  }
  template <class T>
  T* FirstOverlapping(Shape area, const Instance* skip) {
    T* found = nullptr;
    VisitNear<T>(BoundsOf(area), skip, [&](Instance& i) { return Overlap(area, ShapeOf(i)); },
                 [&](T& t) { return found = &t, false; });
    return found;
  }
  // Brings a kind's grid up to date with its members' masks.
  void CheckGrid(KindList& list);
  void BuildGrid(KindList& list);
  // Appends, in creation order, the indexes in (after, limit) of the members that may meet `near`.
  void Candidates(KindList& list, const Bounds& near, int after, std::size_t limit, std::vector<int>& out);
  bool ShapeCurrent(const Instance& inst) const;
  void NoteMoved(const Instance& inst);
  std::vector<int>& TakeScratch();

  template <class T, class Better>
  T* Extreme(double px, double py, Better better) {
    T* best = nullptr;
    double bestDistance = 0;
    ForEach<T>([&](T& i) {
      // Squared distances order the same way, without a square root per instance.
      const double d = (i.x - px) * (i.x - px) + (i.y - py) * (i.y - py);
      if (!best || better(d, bestDistance)) best = &i, bestDistance = d;
    });
    return best;
  }

  void PollInput();
  void DeliverAsync();
  void RunTimers(Instance& inst);
  void RunInputEvents(Instance& inst);
  void Move(Instance& inst);
  void Animate(Instance& inst);
  void CollisionPhase();
  void Collide(Instance& inst);
  void DrawPasses();
  void RunDrawPass(const char* name, void (Instance::*handler)(), bool withParticles);
  void ChangeScene(int index);
  int FindScene(const std::string& name) const;

  Backend& backend_;
  WorldOptions options_;
  std::unique_ptr<Assets> ownAssets_;
  Assets* assets_;
  RandomGenerator random_;
  InputSnapshot snapshot_;
  InputState input_;
  DrawState draw_;
  AsyncQueue async_;
  std::vector<AsyncSource*> asyncSources_;
  ParticleWorld particles_;
  int targetFps_ = kMaxFps;
  double measuredFps_ = kMaxFps;
  std::unique_ptr<WorldServices> services_;  // after the sources it registers into

  std::vector<std::unique_ptr<Instance>> all_;  // creation order
  std::vector<std::unique_ptr<KindList>> kinds_;  // by kind id; null until first asked for
  std::vector<int> listOrder_;                      // kind ids of the lists, in the order made
  std::vector<std::unique_ptr<KindRecord>> records_;  // by kind id; null until first created
  std::vector<Instance*> colliders_;                // with collision handlers, creation order
  std::vector<Instance*> asyncListeners_;           // overriding OnAsync, creation order
  std::uint64_t epoch_ = 1;  // grows whenever game code may have moved instances
  std::deque<std::vector<int>> scratch_;
  std::size_t scratchDepth_ = 0;
  std::vector<Slot> slots_;
  std::vector<int> freeSlots_;
  std::vector<Instance*> drawOrder_;
  std::vector<std::pair<double, ParticleSystem*>> systemOrder_;
  int nextId_ = 100001;
  bool sweepNeeded_ = false;
  int phaseDepth_ = 0;  // memory is freed only outside every phase
  const Instance* running_ = nullptr;  // whose handler runs now, for a crash report
  const std::uint64_t serial_;         // tells this world's handles from another's

  std::vector<Scene> scenes_;
  int current_ = -1;
  int pendingScene_ = -1;
  View view_;

  long long frames_ = 0;
  bool endRequested_ = false;
  bool ended_ = false;
};

// The world game code talks to; a new world becomes current, and stops being so when it goes.
World& TheWorld();
World* CurrentWorld();
void SetCurrentWorld(World* world);

}  // namespace eng
