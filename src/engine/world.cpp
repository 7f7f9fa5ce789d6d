#include "engine/world.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log.h"

namespace eng {
namespace {
World* g_current = nullptr;
}  // namespace

World& TheWorld() {
  if (!g_current) {
    LogWrite("engine: no current world");
    std::abort();
  }
  return *g_current;
}
World* CurrentWorld() { return g_current; }
void SetCurrentWorld(World* world) { g_current = world; }

World::World(Backend& backend, WorldOptions options)
    : backend_(backend),
      options_(std::move(options)),
      ownAssets_(options_.assets ? nullptr : std::make_unique<Assets>()),
      assets_(options_.assets ? options_.assets : ownAssets_.get()),
      random_(options_.seed),
      particles_([this] { return random_.Random(1.0); }) {
  view_ = View{0, 0, options_.sceneWidth, options_.sceneHeight};
  services_ = std::make_unique<WorldServices>(*this, options_.saveFolder);
  g_current = this;
}

World::~World() {
  if (g_current == this) g_current = nullptr;
}

void World::AddAsyncSource(AsyncSource* source) {
  if (source && std::find(asyncSources_.begin(), asyncSources_.end(), source) == asyncSources_.end()) {
    asyncSources_.push_back(source);
  }
}

void World::RemoveAsyncSource(AsyncSource* source) {
  asyncSources_.erase(std::remove(asyncSources_.begin(), asyncSources_.end(), source), asyncSources_.end());
}

// --- Instances ---------------------------------------------------------------------------

void World::Adopt(std::unique_ptr<Instance> owned, double x, double y, const double* depth) {
  Instance& inst = *owned;
  inst.world_ = this;
  inst.id_ = nextId_++;
  if (freeSlots_.empty()) {
    inst.slot_ = static_cast<int>(slots_.size());
    slots_.push_back({});
  } else {
    inst.slot_ = freeSlots_.back();
    freeSlots_.pop_back();
  }
  slots_[inst.slot_].inst = &inst;
  inst.generation_ = slots_[inst.slot_].generation;
  inst.x = inst.xstart = inst.xprevious = x;
  inst.y = inst.ystart = inst.yprevious = y;
  if (depth) inst.depth = *depth;
  for (auto& list : kinds_) {
    if (list && list->test(inst)) list->members.push_back(&inst);
  }
  all_.push_back(std::move(owned));
  inst.OnCreate();
}

void World::FreeSlot(Instance& inst) {
  Slot& slot = slots_[inst.slot_];
  slot.inst = nullptr;
  ++slot.generation;
  freeSlots_.push_back(inst.slot_);
  inst.destroyed_ = true;
  sweepNeeded_ = true;
}

void World::Destroy(Instance& inst) {
  if (inst.destroyed_ || inst.world_ != this) return;
  FreeSlot(inst);
  inst.OnDestroy();
  inst.OnCleanUp();
}

Instance* World::Resolve(InstanceHandle handle) const {
  if (handle.slot < 0 || handle.slot >= static_cast<int>(slots_.size())) return nullptr;
  const Slot& slot = slots_[handle.slot];
  if (slot.generation != handle.generation || !slot.inst || !slot.inst->Live()) return nullptr;
  return slot.inst;
}

World::KindList& World::ListFor(int kind, KindTest test) {
  if (kind >= static_cast<int>(kinds_.size())) kinds_.resize(kind + 1);
  auto& list = kinds_[kind];
  if (!list) {
    list = std::make_unique<KindList>();
    list->test = test;
    for (const auto& p : all_)
      if (!p->destroyed_ && test(*p)) list->members.push_back(p.get());
  }
  return *list;
}

void World::Sweep() {
  if (!sweepNeeded_ || phaseDepth_ > 0) return;
  sweepNeeded_ = false;
  auto gone = [](const Instance* p) { return p->destroyed_; };
  for (auto& list : kinds_) {
    if (list) std::erase_if(list->members, gone);
  }
  std::erase_if(all_, [&](const std::unique_ptr<Instance>& p) { return gone(p.get()); });
}

const Shape& World::ShapeOf(Instance& inst) {
  auto& c = inst.shape_;
  const SpriteId maskSprite = inst.mask == kNoSprite ? inst.sprite : inst.mask;
  if (!c.valid || c.x != inst.x || c.y != inst.y || c.xscale != inst.xscale || c.yscale != inst.yscale ||
      c.angle != inst.angle || c.mask != maskSprite) {
    c.valid = true;
    c.x = inst.x, c.y = inst.y, c.xscale = inst.xscale, c.yscale = inst.yscale, c.angle = inst.angle;
    c.mask = maskSprite;
    c.shape = ShapeAt(inst, inst.x, inst.y);
  }
  return c.shape;
}

Shape World::ShapeAt(const Instance& inst, double px, double py) const {
  const SpriteInfo* info = sprites().Get(inst.mask == kNoSprite ? inst.sprite : inst.mask);
  if (!info) return Shape{};
  return PlaceMask(*info, px, py, inst.xscale, inst.yscale, inst.angle);
}

// --- Deactivation ------------------------------------------------------------------------

void World::DeactivateWhere(const std::function<bool(const Instance&)>& pred) {
  for (const auto& p : all_)
    if (!p->destroyed_ && pred(*p)) p->active_ = false;
}

void World::ActivateAll() {
  for (const auto& p : all_) p->active_ = true;
}

}  // namespace eng
