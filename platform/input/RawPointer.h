#pragma once
#include <cstdint>

namespace platform {

// A pointer sample from the window or from automation, in window pixels (origin top
// left, as the platform reports them).
struct RawPointer {
  // The numbers are fixed: some callers still pass a phase as 0, 1 or 2.
  enum class Phase { Down = 0, Move = 1, Up = 2 } phase = Phase::Move;
  float x = 0, y = 0;
  bool touch = false;
  std::int64_t finger = 0;
};

}  // namespace platform
