#include "game/RegisterGameTypes.h"

#include "platform/reflect/TypeRegistry.h"

namespace game {

void RegisterGameTypes() {}

}  // namespace game
