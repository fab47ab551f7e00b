#pragma once
#include <functional>
#include <string>

#include "platform/core/JsonFwd.h"
#include "platform/reflect/ReadContext.h"

namespace platform {

class Component;

// One reflected field (or property) of a component type.
struct FieldInfo {
  std::string name;
  std::string typeName;    // for tools: "int", "sprite", "array", ...
  bool serialized = true;  // written into clones; false for derived properties
  bool readOnly = false;
  std::function<Json(const Component&)> write;
  std::function<void(Component&, const Json&, ReadContext&)> read;
};

}  // namespace platform
