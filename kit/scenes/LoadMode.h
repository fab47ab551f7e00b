#pragma once
#include <cstdint>

#include "platform/reflect/EnumMembers.h"

namespace Oskavel::LoadingScreen::Api {

// How a scene load treats the scenes already loaded.
enum class LoadMode : std::int32_t {
  Single = 0,    // the new scene replaces every loaded scene
  Additive = 1,  // the new scene is added to the loaded ones
};
PLATFORM_ENUM_MEMBERS(LoadMode, Single, Additive)

}  // namespace Oskavel::LoadingScreen::Api
