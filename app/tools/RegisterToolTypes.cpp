/*
 * Makes SpriteGallery known to the global type registry.
 */
#include "app/tools/RegisterToolTypes.h"

#include "app/tools/SpriteGallery.h"
#include "platform/reflect/TypeRegistry.h"

namespace tools {

void RegisterToolTypes() { platform::TypeRegistry::Global().Register<SpriteGallery>(); }

}  // namespace tools
