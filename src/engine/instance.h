#pragma once
#include <array>
#include <cstdint>
#include <type_traits>

#include "engine/async.h"
#include "engine/backend.h"
#include "engine/collision_shape.h"
#include "engine/collision_table.h"
#include "engine/keys.h"
#include "engine/kinds.h"

namespace eng {

class World;
class Instance;

inline constexpr int kTimerCount = 12;

// Which instance a weak handle names: its world, its slot and the slot's generation when it was
// made. Worlds are numbered from 1, so a handle from an ended world never matches a later one.
struct InstanceHandle {
  std::uint64_t world = 0;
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
  InstanceHandle Handle() const { return {worldSerial_, slot_, generation_}; }
  bool Destroyed() const { return destroyed_; }
  bool Active() const { return active_; }
  bool Live() const { return !destroyed_ && active_; }
  World& world() const { return *world_; }

 private:
  friend class World;
  // The placed mask, kept until a field it depends on changes.
  struct ShapeCache {
    bool valid = false;
    double x = 0, y = 0, xscale = 0, yscale = 0, angle = 0;
    SpriteId mask = kNoSprite;
    std::uint32_t version = 0;  // grows each time the shape is placed again
    Shape shape;
  };

  World* world_ = nullptr;
  std::uint64_t worldSerial_ = 0;
  int kind_ = -1;  // the kind it was created as
  int id_ = 0;
  int slot_ = -1;
  std::uint32_t generation_ = 0;
  bool destroyed_ = false;
  bool active_ = true;
  bool hovered_ = false;
  ShapeCache shape_;
};

// What the world needs of a kind, worked out once per kind when it is first created.
struct KindInfo {
  int id;
  const CollisionTable* collisions;  // null when the kind has no collision handlers
  bool listensAsync;                 // it overrides OnAsync
};
// Name lookup finds Instance's own OnAsync unless the kind or a parent overrides it; an override
// that cannot be named from here counts as one.
template <class T>
inline constexpr bool kOverridesAsync =
    !requires { requires std::is_same_v<decltype(&T::OnAsync), decltype(&Instance::OnAsync)>; };
template <class T>
const KindInfo& KindInfoOf() {
  static const CollisionTable table = [] {
    CollisionTable t;
    if constexpr (requires(CollisionTable& c) { T::DeclareCollisions(c); }) T::DeclareCollisions(t);
    return t;
  }();
  static const KindInfo info{KindIdOf<T>(), table.entries().empty() ? nullptr : &table, kOverridesAsync<T>};
  return info;
}

}  // namespace eng
