#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async.h"
#include "engine/backend.h"
#include "engine/collision_shape.h"
#include "engine/keys.h"

namespace eng {

class World;
class Instance;

inline constexpr int kTimerCount = 12;

// Kinds are told apart by a small number per C++ type, so the world can keep one list per
// kind (the kind and its children) instead of testing every instance on every query.
using KindTest = bool (*)(const Instance&);
int NextKindId();
template <class T>
int KindIdOf() {
  static const int id = NextKindId();
  return id;
}
template <class T>
bool IsKindOf(const Instance& inst) {
  // Every instance is an Instance; the cast would only be compared against null.
  if constexpr (std::is_base_of_v<T, Instance>) {
    return true;
  } else {
    return dynamic_cast<const T*>(&inst) != nullptr;
  }
}

// Which instance a weak handle names: its slot and the slot's generation when it was made.
struct InstanceHandle {
  int slot = -1;
  std::uint32_t generation = 0;
  friend bool operator==(const InstanceHandle&, const InstanceHandle&) = default;
};

// Base of every object kind. Instances are made only by World::Create.
class Instance {
 public:
  Instance();
  virtual ~Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  double x = 0, y = 0;
  double xprevious = 0, yprevious = 0;  // stored before begin-frame
  double xstart = 0, ystart = 0;
  double speed = 0, direction = 0;  // built-in motion, degrees counter-clockwise
  SpriteId sprite = kNoSprite;
  double frame = 0;       // fractional; the drawn frame is its whole part
  double frameSpeed = 0;  // sheet frames per game frame
  double xscale = 1, yscale = 1, angle = 0;
  Color blend = kWhite;
  double alpha = 1;
  double depth = 0;  // larger is drawn first (further away)
  bool visible = true;
  bool persistent = false;  // survives scene changes
  SpriteId mask = kNoSprite;  // kNoSprite collides with the sprite's own mask
  std::array<int, kTimerCount> timer;  // frames left; -1 is off

  virtual void OnCreate() {}
  virtual void OnBeginFrame() {}
  virtual void OnTimer(int /*index*/) {}
  virtual void OnKeyPress(int /*key*/) {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseLeave() {}
  virtual void OnMousePress(MouseButton /*button*/) {}
  virtual void OnFrame() {}
  virtual void OnAnimationEnd() {}
  virtual void OnEndFrame() {}
  virtual void OnDraw() { DrawSelf(); }
  virtual void OnDrawEnd() {}
  virtual void OnDrawScreen() {}
  virtual void OnSceneStart() {}
  virtual void OnSceneEnd() {}
  virtual void OnDestroy() {}
  virtual void OnCleanUp() {}
  virtual void OnGameEnd() {}
  virtual void OnAsync(const AsyncEvent& /*event*/) {}

  void Destroy();
  // Adds a motion of `addSpeed` along `addDirection` to the built-in motion.
  void MotionAdd(double addDirection, double addSpeed);
  // Sets the sprite from the start of its sheet, at the sheet's own animation speed.
  void SetSprite(SpriteId id);
  // Draws the sprite at the instance's frame, position, scale, angle, blend and alpha.
  void DrawSelf() const;

  int Id() const { return id_; }  // unique in its world, rising in creation order
  InstanceHandle Handle() const { return {slot_, generation_}; }
  bool Destroyed() const { return destroyed_; }
  bool Active() const { return active_; }
  bool Live() const { return !destroyed_ && active_; }
  World& world() const { return *world_; }

 protected:
  // Declares a collision handler against kind T (and its children), usually in a constructor.
  template <class T, class F>
  void OnCollide(F handler) {
    collisions_.push_back(
        {KindIdOf<T>(), &IsKindOf<T>, [handler = std::move(handler)](Instance& other) { handler(static_cast<T&>(other)); }});
  }

 private:
  friend class World;
  struct CollisionHandler {
    int kind;
    KindTest test;
    std::function<void(Instance&)> handle;
  };
  // The placed mask, kept until a field it depends on changes.
  struct ShapeCache {
    bool valid = false;
    double x = 0, y = 0, xscale = 0, yscale = 0, angle = 0;
    SpriteId mask = kNoSprite;
    Shape shape;
  };

  World* world_ = nullptr;
  int id_ = 0;
  int slot_ = -1;
  std::uint32_t generation_ = 0;
  bool destroyed_ = false;
  bool active_ = true;
  bool hovered_ = false;
  std::vector<CollisionHandler> collisions_;
  ShapeCache shape_;
};

}  // namespace eng
