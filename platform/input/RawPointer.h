#pragma once
#include <cstdint>

namespace platform {

// A pointer sample from the window or from automation, in window pixels (origin top
// left, as the platform reports them).
struct RawPointer {
  enum class Phase { Down, Move, Up } phase = Phase::Move;
  float x = 0, y = 0;
  bool touch = false;
  std::int64_t finger = 0;
};

}  // namespace platform
