#pragma once
#include <cstddef>

namespace platform::detail {

// Where a component stands in its lifecycle; kept by World.
struct ComponentState {
  bool awoken = false;
  bool started = false;
  bool enableNotified = false;  // OnEnable ran and OnDisable has not
  bool startQueued = false;
  std::size_t liveIndex = 0;  // position in the world's update list
};

}  // namespace platform::detail
