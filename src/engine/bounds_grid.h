#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// An axis-aligned box; one with min above max holds nothing.
struct Bounds {
  double minX = 1, minY = 1, maxX = 0, maxY = 0;
};

// A uniform grid over a set of boxes, numbered by their position in the set: which boxes may
// meet an area, without testing every box. Cells are about the size of an average box.
class BoundsGrid {
 public:
  // Whether a box can go in a grid: not empty, and within a range far wider than any scene.
  static bool Placeable(const Bounds& b);
  // Boxes that cannot be placed are left out.
  void Build(const std::vector<Bounds>& boxes);
  // Appends to `out`, in rising order and each once, every box whose cells meet `area`.
  void Candidates(const Bounds& area, std::vector<int>& out);

 private:
  int Column(double x) const;
  int Row(double y) const;

  double left_ = 0, top_ = 0, cell_ = 1;
  int columns_ = 0, rows_ = 0;
  std::vector<int> cellStart_;  // per cell, where its boxes begin in items_; one more at the end
  std::vector<int> items_;
  std::vector<int> next_;  // where each cell's next box goes while building
  std::vector<std::uint32_t> seen_;  // per box, the last query that listed it
  std::uint32_t query_ = 0;
};

}  // namespace eng
