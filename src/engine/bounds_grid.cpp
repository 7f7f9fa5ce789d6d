/*
 * Finds which boxes may meet an area by sorting them into the cells of a grid. Build sizes the
 * grid and stores the box numbers cell by cell in one flat array; it must run again whenever the
 * boxes change. Candidates walks the cells under the area and stamps each box it lists, so one
 * spanning several cells appears once. Matches are by cell, so the caller still tests for real
 * overlap.
 */
#include "engine/bounds_grid.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Enough cells for thousands of boxes; a scene spread wider gets larger cells.
constexpr long kMaxCells = 1 << 14;
// Far past any scene, and small enough that extents and cell sizes stay finite.
constexpr double kFarthest = 1e12;

bool Within(double v) { return v >= -kFarthest && v <= kFarthest; }  // false for NaN too

}  // namespace

bool BoundsGrid::Placeable(const Bounds& b) {
  return Within(b.minX) && Within(b.minY) && Within(b.maxX) && Within(b.maxY) && b.minX <= b.maxX &&
         b.minY <= b.maxY;
}

// Clamped first, so the cast's truncation is the floor.
int BoundsGrid::Column(double x) const { return static_cast<int>(std::clamp((x - left_) / cell_, 0.0, columns_ - 1.0)); }

int BoundsGrid::Row(double y) const { return static_cast<int>(std::clamp((y - top_) / cell_, 0.0, rows_ - 1.0)); }

void BoundsGrid::Build(const std::vector<Bounds>& boxes) {
  columns_ = rows_ = 0;
  items_.clear();
  cellStart_.clear();
  // Zero means never listed: query_ is raised before use, so the first query stamps 1.
  seen_.assign(boxes.size(), 0);
  query_ = 0;
  Bounds all{0, 0, -1, -1};
  double sizes = 0;
  int count = 0;
  for (const Bounds& b : boxes) {
    if (!Placeable(b)) continue;
    if (count++ == 0) all = b;
    all.minX = std::min(all.minX, b.minX), all.minY = std::min(all.minY, b.minY);
    all.maxX = std::max(all.maxX, b.maxX), all.maxY = std::max(all.maxY, b.maxY);
    sizes += (b.maxX - b.minX + b.maxY - b.minY) / 2;
  }
  if (count == 0) return;
  left_ = all.minX, top_ = all.minY;
  // Boxes of 10 x 30 and 20 x 20 each add 20, giving cells of 20. The minimum of 1 avoids dividing
  // by zero when every box is a point.
  cell_ = std::max(sizes / count, 1.0);
  auto span = [&](double extent) { return std::min(std::floor(extent / cell_) + 1, double{kMaxCells}); };
  while (span(all.maxX - all.minX) * span(all.maxY - all.minY) > kMaxCells) cell_ *= 2;
  columns_ = static_cast<int>(span(all.maxX - all.minX));
  rows_ = static_cast<int>(span(all.maxY - all.minY));

  // Counting sort by cell keeps each cell's boxes in rising order.
  cellStart_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
  // Counting and filling share this walk, because both must visit the same cells or a box would
  // land in another cell's range.
  auto forCells = [&](const Bounds& b, auto&& f) {
    const int c0 = Column(b.minX), c1 = Column(b.maxX), r1 = Row(b.maxY);
    for (int r = Row(b.minY); r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) f(r * columns_ + c);
  };
  for (const Bounds& b : boxes)
    if (Placeable(b)) forCells(b, [&](int cell) { ++cellStart_[cell + 1]; });
  // Counts of 2, 0 and 3, stored one place up as 0, 2, 0, 3, become starts 0, 2, 2, 5.
  for (std::size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
  items_.resize(cellStart_.back());
  next_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (Placeable(boxes[i])) forCells(boxes[i], [&](int cell) { items_[next_[cell]++] = static_cast<int>(i); });
}

void BoundsGrid::Candidates(const Bounds& area, std::vector<int>& out) {
  if (columns_ == 0 || !(area.minX <= area.maxX && area.minY <= area.maxY)) return;
  // Column and Row clamp to the edge cells, so without this test an area outside the grid would
  // list the boxes there.
  if (area.maxX < left_ || area.maxY < top_ || area.minX > left_ + columns_ * cell_ ||
      area.minY > top_ + rows_ * cell_) {
    return;
  }
  if (++query_ == 0) {  // the stamps wrapped: forget them all
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 1;
  }
  const std::size_t first = out.size();
  const int c0 = Column(area.minX), c1 = Column(area.maxX), r1 = Row(area.maxY);
  for (int r = Row(area.minY); r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      const int cell = r * columns_ + c;
      for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        const int box = items_[k];
        if (seen_[box] != query_) seen_[box] = query_, out.push_back(box);
      }
    }
  }
  // Sorts only what this call appended; earlier entries keep their places.
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace eng
