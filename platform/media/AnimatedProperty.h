#pragma once
#include "platform/reflect/EnumMembers.h"

namespace platform {

// What an animation track drives on its target object. Position, scale and rotation
// are local values; alpha is a canvas group's alpha, else an image's or sprite
// renderer's colour alpha; sprite is an image's or sprite renderer's picture.
enum class AnimatedProperty { Position, Scale, Rotation, Alpha, Sprite, Active };
PLATFORM_ENUM_MEMBERS(AnimatedProperty, Position, Scale, Rotation, Alpha, Sprite, Active)

}  // namespace platform
