#pragma once
#include <functional>
#include <string>

#include "platform/reflect/Arg.h"

namespace platform {

class Component;

// One operation of a component type that can be called by name.
struct OperationInfo {
  std::string name;
  std::string parameter;  // "", "int", "float", "string", "bool", "object", "component"
  std::function<void(Component&, const Arg&)> call;
};

}  // namespace platform
