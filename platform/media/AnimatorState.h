#pragma once
#include <string>

namespace platform {

// One state of an animator: its name (what Play takes), the clip it plays (an inline
// clip of the animator by that name, else assets/animations/<clip>.json), whether the
// clip loops, and the state that follows when a clip that does not loop has ended.
struct AnimatorState {
  std::string name;
  std::string clip;
  bool loop = false;
  std::string next;
  float speed = 1;
};

}  // namespace platform
