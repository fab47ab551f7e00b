#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Vec2.h"

namespace platform {

// Which cells of a scratch card's cover are still there. Cell (i, j) is centred at
// (i + 0.5, j + 0.5), x to the right and y down, top row first. The number of cleared
// cells is kept as cells are cleared, so the erased fraction never needs a recount.
class ScratchMask {
 public:
  // A changed area: columns [x0, x1) and rows [y0, y1).
  struct Region {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
  };

  // Every cell covered again.
  void Reset(int width, int height);
  void Restore();

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::size_t CellCount() const { return cells_.size(); }
  std::size_t ClearedCount() const { return cleared_; }
  // 0 with nothing erased (or no cells), 1 with every cell cleared.
  float ErasedFraction() const;
  bool Covered(int x, int y) const { return cells_[Index(x, y)] != 0; }
  // 1 where covered, 0 where cleared; row by row.
  const std::uint8_t* Cells() const { return cells_.data(); }

  // Clears every cell whose centre lies within the brush swept from a to b: an ellipse
  // of the given radii (cell units) around each point of the segment. Returns how many
  // cells were newly cleared.
  std::size_t EraseSegment(Vec2 a, Vec2 b, float radiusX, float radiusY);

  // A full count of the cleared cells, to check the running count against.
  std::size_t Recount() const;
  // The area changed since the last call, then forgets it.
  Region TakeDirty();

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> cells_;
  std::size_t cleared_ = 0;
  Region dirty_;
};

}  // namespace platform
