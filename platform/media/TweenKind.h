#pragma once
#include "platform/reflect/EnumMembers.h"

namespace platform {

// What a tween drives: world position, local scale or world Euler angles. An object
// runs at most one tween of each kind.
enum class TweenKind { Move, Scale, Rotate };
PLATFORM_ENUM_MEMBERS(TweenKind, Move, Scale, Rotate)

}  // namespace platform
