#pragma once
#include "platform/reflect/EnumMembers.h"

namespace platform {

// How a tween moves from its start to its end value over the elapsed fraction t.
enum class Curve { Linear, Spring, EaseOutExpo };
PLATFORM_ENUM_MEMBERS(Curve, Linear, Spring, EaseOutExpo)

}  // namespace platform
