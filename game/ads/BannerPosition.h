#pragma once
#include "platform/reflect/EnumMembers.h"

namespace game {

// The screen edge a scene's banner goes to.
enum class BannerPosition { Top = 0, Bottom = 1 };
PLATFORM_ENUM_MEMBERS(BannerPosition, Top, Bottom)

}  // namespace game
