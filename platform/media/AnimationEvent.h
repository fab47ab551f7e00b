#pragma once
#include <string>

#include "platform/reflect/Arg.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// At `time` seconds into its clip, calls `op` (with `arg`: none, an int, a float or a
// string) on every component of the animator's object that has it.
struct AnimationEvent {
  float time = 0;
  std::string op;
  Arg arg;
};

}  // namespace platform
