// The collision phase and the shape queries, through a grid per kind over the placed masks.
#include <algorithm>

#include "engine/world.h"

namespace eng {

void World::BuildGrid(KindList& list) {
  KindGrid& g = list.grid;
  const std::size_t n = list.members.size();
  g.bounds.resize(n);
  g.versions.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    Instance& member = *list.members[i];
    g.bounds[i] = member.destroyed_ ? Bounds{} : BoundsOf(ShapeOf(member));
    g.versions[i] = member.shape_.version;
  }
  g.grid.Build(g.bounds);
  g.moved.assign(n, 0);
  g.movedList.clear();
  // A mask far outside any scene stays out of the grid and is tested on its own.
  for (std::size_t i = 0; i < n; ++i) {
    const Bounds& b = g.bounds[i];
    if (!BoundsGrid::Placeable(b) && !(b.minX > b.maxX || b.minY > b.maxY)) {
      g.moved[i] = 1;
      g.movedList.push_back(static_cast<int>(i));
    }
  }
  g.placed = n;
  g.built = true;
}

void World::CheckGrid(KindList& list) {
  KindGrid& g = list.grid;
  g.checkedAt = epoch_;
  if (g.built) {
    // A few stragglers are cheaper to test one by one than a new grid.
    const std::size_t most = 8 + g.placed / 8;
    std::size_t stragglers = g.movedList.size() + (list.members.size() - g.placed);
    for (std::size_t i = 0; i < g.placed && stragglers <= most; ++i) {
      const Instance& member = *list.members[i];
      if (!g.moved[i] && (!ShapeCurrent(member) || member.shape_.version != g.versions[i])) {
        g.moved[i] = 1;
        g.movedList.push_back(static_cast<int>(i));
        ++stragglers;
      }
    }
    if (stragglers <= most) return;
  }
  BuildGrid(list);
}

void World::Candidates(KindList& list, const Bounds& near, int after, std::size_t limit, std::vector<int>& out) {
  const KindGrid& g = list.grid;
  const auto wanted = [&](int index) { return index > after && static_cast<std::size_t>(index) < limit; };
  out.clear();
  list.grid.grid.Candidates(near, out);
  std::erase_if(out, [&](int index) { return !wanted(index) || g.moved[index]; });
  const std::size_t fromGrid = out.size();
  for (int index : g.movedList)
    if (wanted(index)) out.push_back(index);
  for (std::size_t index = std::max<std::ptrdiff_t>(after + 1, g.placed); index < limit; ++index)
    out.push_back(static_cast<int>(index));
  if (out.size() > fromGrid) std::sort(out.begin(), out.end());
}

std::vector<int>& World::TakeScratch() {
  if (scratchDepth_ == scratch_.size()) scratch_.emplace_back();
  return scratch_[scratchDepth_++];
}

void World::CollisionPhase() {
  ++epoch_;  // everything may have moved since the grids were last checked
  RunPhaseOver(colliders_, "OnCollide", [this](Instance& i) { Collide(i); });
}

// A member whose mask changed is tested one by one until the grid is built again.
void World::NoteMoved(const Instance& inst) {
  if (inst.kind_ < 0) return;
  for (int kind : records_[inst.kind_]->lists) {
    KindGrid& g = kinds_[kind]->grid;
    if (!g.built) continue;
    const auto& members = kinds_[kind]->members;
    // Members are in creation order, so their ids rise.
    const auto at = std::lower_bound(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(g.placed), &inst,
                                     [](const Instance* a, const Instance* b) { return a->id_ < b->id_; });
    const std::size_t index = static_cast<std::size_t>(at - members.begin());
    if (index >= g.placed || *at != &inst || g.moved[index]) continue;
    if (!ShapeCurrent(inst) || inst.shape_.version != g.versions[index]) {
      g.moved[index] = 1;
      g.movedList.push_back(static_cast<int>(index));
    }
  }
}

// Each handler in declaration order, each other instance in creation order, as a plain pass
// over every pair would. A handler's changes to the two instances it was called with are seen
// at once (the candidates are gathered anew when the instance itself moved); the grid sees its
// changes to any other instance at the next query or collision phase.
void World::Collide(Instance& inst) {
  for (const CollisionTable::Entry& handler : records_[inst.kind_]->collisions) {
    KindList& list = ListFor(handler.other, handler.otherTest);
    const std::size_t limit = list.members.size();
    if (!list.grid.built || list.grid.checkedAt != epoch_) CheckGrid(list);
    Scratch scratch(*this);
    std::vector<int>& candidates = scratch.list();
    int last = -1;
    std::uint32_t gatheredAt = 0;  // the shape version of `inst` the candidates were gathered for
    bool gather = true;
    for (std::size_t k = 0;; ++k) {
      if (gather) {
        Candidates(list, BoundsOf(ShapeOf(inst)), last, limit, candidates);
        gatheredAt = inst.shape_.version;
        gather = false;
        k = 0;
      }
      if (k >= candidates.size()) break;
      if (!inst.Live()) return;
      const int index = candidates[k];
      Instance& other = *list.members[index];
      if (&other == &inst || !other.Live() || !Overlap(ShapeOf(inst), ShapeOf(other))) continue;
      last = index;
      const std::uint32_t selfVersion = inst.shape_.version, otherVersion = other.shape_.version;
      handler.run(inst, other);
      const auto changed = [this](const Instance& i, std::uint32_t version) {
        return !ShapeCurrent(i) || i.shape_.version != version;
      };
      if (changed(other, otherVersion)) NoteMoved(other);
      if (changed(inst, selfVersion)) NoteMoved(inst);
      gather = changed(inst, gatheredAt);
    }
  }
}

}  // namespace eng
