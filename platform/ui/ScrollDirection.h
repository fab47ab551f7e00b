/*
 * Names the way a scroll bar's value grows from 0 to 1.
 */
#pragma once
#include "platform/reflect/EnumMembers.h"

namespace platform {

enum class ScrollDirection { LeftToRight, BottomToTop };
PLATFORM_ENUM_MEMBERS(ScrollDirection, LeftToRight, BottomToTop)

}  // namespace platform
