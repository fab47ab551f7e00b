/*
 * Lists the alignments a Text can have; Center is its default.
 */
#pragma once
#include "platform/reflect/EnumMembers.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };
PLATFORM_ENUM_MEMBERS(TextAlignment, Left, Center, Right)

}  // namespace platform
