#pragma once
#include <string>

#include "platform/reflect/Arg.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// One call a scene event makes: target object, component type, operation and an
// optional fixed argument. A dynamic binding passes the event's own value instead.
struct EventBinding {
  SceneObject target;
  std::string component;
  std::string op;
  Arg arg;
  bool dynamic = false;
};

}  // namespace platform
