/*
 * Keeps the instances of a world: creation, destruction, handle lookup, per-kind lists, cached
 * mask shapes and activation. Adopt enters an instance in a slot, in the lists of its kind and in
 * all_, which owns it; the other lists hold plain pointers. Destroying only marks the instance and
 * frees its slot, and Sweep later drops the pointers and the memory once no phase is running. Kind
 * lists are made when first asked for, then kept up to date by Adopt and Sweep.
 */
#include "engine/world.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include "engine/log.h"

namespace eng {
namespace {
World* g_current = nullptr;
std::atomic<std::uint64_t> g_worldsMade{0};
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
      particles_([this] { return random_.Random(1.0); }),
      serial_(++g_worldsMade) {
  view_ = View{0, 0, options_.sceneWidth, options_.sceneHeight};
  services_ = std::make_unique<WorldServices>(*this, options_.saveFolder);
  g_current = this;
}

World::~World() {
  if (g_current == this) g_current = nullptr;
}

void World::AddAsyncSource(AsyncSource* source) {
  // Null and already registered sources are ignored, so one source is never polled twice per
  // frame.
  if (source && std::find(asyncSources_.begin(), asyncSources_.end(), source) == asyncSources_.end()) {
    asyncSources_.push_back(source);
  }
}

void World::RemoveAsyncSource(AsyncSource* source) {
  asyncSources_.erase(std::remove(asyncSources_.begin(), asyncSources_.end(), source), asyncSources_.end());
}

// --- Instances ---------------------------------------------------------------------------

void World::Adopt(std::unique_ptr<Instance> owned, const KindInfo& info, double x, double y, const double* depth) {
  Instance& inst = *owned;
  inst.world_ = this;
  inst.worldSerial_ = serial_;
  inst.kind_ = info.id;
  inst.id_ = nextId_++;
  // Reuses the slot freed last, or grows the table when none is free.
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
  KindRecord& record = RecordFor(info, inst);
  // Catches up only with lists made since this kind was last checked: with 5 lists and classified
  // at 3, just the last two are tested.
  for (; record.classified < listOrder_.size(); ++record.classified) Belongs(record, listOrder_[record.classified], inst);
  for (int list : record.lists) kinds_[list]->members.push_back(&inst);
  if (!record.collisions.empty()) colliders_.push_back(&inst);
  if (record.listensAsync) asyncListeners_.push_back(&inst);
  all_.push_back(std::move(owned));
  // Runs last, so the handler finds its instance already owned, listed and reachable by handle,
  // and may itself create or destroy instances.
  inst.OnCreate();
}

World::KindRecord& World::RecordFor(const KindInfo& info, const Instance& first) {
  if (info.id >= static_cast<int>(records_.size())) records_.resize(info.id + 1);
  // Records sit behind pointers, so a reference to one stays valid when records_ grows.
  auto& record = records_[info.id];
  if (record) return *record;
  record = std::make_unique<KindRecord>();
  record->listensAsync = info.listensAsync;
  if (info.collisions) {
    for (const CollisionTable::Entry& entry : info.collisions->entries()) {
      // The check runs once per kind, on its first instance, and the answer serves every later
      // one.
      if (entry.selfTest(first)) {
        record->collisions.push_back(entry);
      } else {
        LogWrite("engine: " + DemangledName(typeid(first)) + " declares a collision handler of another kind; left out");
      }
    }
  }
  return *record;
}

// One dynamic_cast per kind and list, the first time the pair meets.
bool World::Belongs(KindRecord& record, int listKind, const Instance& sample) {
  if (listKind >= static_cast<int>(record.isA.size())) record.isA.resize(listKind + 1, -1);
  signed char& known = record.isA[listKind];
  if (known < 0) {
    known = kinds_[listKind]->test(sample) ? 1 : 0;
    // Reached only while the answer is unknown, so a list is entered in record.lists once even if
    // the pair is checked again.
    if (known) record.lists.push_back(listKind);
  }
  return known == 1;
}

void World::FreeSlot(Instance& inst) {
  Slot& slot = slots_[inst.slot_];
  slot.inst = nullptr;
  // Outdates old handles: one made at generation 0 no longer matches once the slot is at 1, even
  // after another instance moves in.
  ++slot.generation;
  freeSlots_.push_back(inst.slot_);
  inst.destroyed_ = true;
  sweepNeeded_ = true;
}

void World::Destroy(Instance& inst) {
  if (inst.destroyed_ || inst.world_ != this) return;
  // Marking comes before the handlers, so a handler that destroys the same instance again returns
  // at the check above, and its handle no longer resolves.
  FreeSlot(inst);
  inst.OnDestroy();
  inst.OnCleanUp();
}

Instance* World::Resolve(InstanceHandle handle) const {
  if (handle.slot < 0 || handle.slot >= static_cast<int>(slots_.size())) return nullptr;
  const Slot& slot = slots_[handle.slot];
  // Slot and generation can coincide in two worlds, so the serial is compared as well.
  if (handle.world != serial_ || slot.generation != handle.generation || !slot.inst || !slot.inst->Live()) return nullptr;
  return slot.inst;
}

World::KindList& World::ListFor(int kind, KindTest test) {
  if (kind >= static_cast<int>(kinds_.size())) kinds_.resize(kind + 1);
  auto& list = kinds_[kind];
  if (!list) {
    list = std::make_unique<KindList>();
    list->test = test;
    listOrder_.push_back(kind);
    // Scanning all_ keeps members in creation order with rising ids, which the binary search in
    // NoteMoved relies on.
    for (const auto& p : all_)
      if (!p->destroyed_ && Belongs(*records_[p->kind_], kind, *p)) list->members.push_back(p.get());
  }
  return *list;
}

void World::Sweep() {
  // Phases walk these vectors by index up to a size taken at the start, so erasing during one
  // would shift or invalidate what they visit. The flag stays set for a later call.
  if (!sweepNeeded_ || phaseDepth_ > 0) return;
  sweepNeeded_ = false;
  auto gone = [](const Instance* p) { return p->destroyed_; };
  for (auto& list : kinds_) {
    if (list && std::erase_if(list->members, gone) > 0) list->grid.built = false;  // its indexes moved
  }
  std::erase_if(colliders_, gone);
  std::erase_if(asyncListeners_, gone);
  // The owners go last, because the erasures above still read destroyed_ through their pointers.
  std::erase_if(all_, [&](const std::unique_ptr<Instance>& p) { return gone(p.get()); });
}

// Compares every input of the placed mask with the cached copy, so game code can write the fields
// directly without reporting a change.
bool World::ShapeCurrent(const Instance& inst) const {
  const auto& c = inst.shape_;
  return c.valid && c.x == inst.x && c.y == inst.y && c.xscale == inst.xscale && c.yscale == inst.yscale &&
         c.angle == inst.angle && c.mask == (inst.mask == kNoSprite ? inst.sprite : inst.mask);
}

const Shape& World::ShapeOf(Instance& inst) {
  auto& c = inst.shape_;
  if (!ShapeCurrent(inst)) {
    c.valid = true;
    c.x = inst.x, c.y = inst.y, c.xscale = inst.xscale, c.yscale = inst.yscale, c.angle = inst.angle;
    c.mask = inst.mask == kNoSprite ? inst.sprite : inst.mask;
    // Grids and the collision loop compare this number to notice a shape that was rebuilt since
    // they last looked.
    ++c.version;
    c.shape = ShapeAt(inst, inst.x, inst.y);
  }
  return c.shape;
}

Shape World::ShapeAt(const Instance& inst, double px, double py) const {
  const SpriteInfo* info = sprites().Get(inst.mask == kNoSprite ? inst.sprite : inst.mask);
  // Without a known sprite the shape is a default one.
  if (!info) return Shape{};
  return PlaceMask(*info, px, py, inst.xscale, inst.yscale, inst.angle);
}

// --- Deactivation ------------------------------------------------------------------------

void World::DeactivateWhere(const std::function<bool(const Instance&)>& pred) {
  // The predicate also sees instances that are already inactive; deactivated ones stay in their
  // lists and keep their place in creation order.
  for (const auto& p : all_)
    if (!p->destroyed_ && pred(*p)) p->active_ = false;
}

void World::ActivateAll() {
  for (const auto& p : all_) p->active_ = true;
}

}  // namespace eng
