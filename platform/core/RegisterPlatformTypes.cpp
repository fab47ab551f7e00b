#include "platform/core/RegisterPlatformTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"

namespace platform {

void RegisterPlatformTypes() {
  auto& r = TypeRegistry::Global();
  r.Register<Transform>();
}

}  // namespace platform
