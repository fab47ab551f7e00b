#pragma once
#include "platform/registry/ClassRegistry.h"

namespace Oskavel {

// Adds the service kit's modules and classes to the registry, in the order the
// kit's factories depend on. Call it once at start-up, before the first factory is
// made; a second call adds nothing.
void RegisterKitClasses(platform::ClassRegistry& registry);

}  // namespace Oskavel
