#pragma once
#include "platform/reflect/EnumMembers.h"

namespace platform {

// Once: ends at the target. Restart: every cycle starts again from the start value.
// PingPong: forward, then the same motion backwards, and so on. Loops never end by
// themselves, so they never call a completion.
enum class LoopMode { Once, Restart, PingPong };
PLATFORM_ENUM_MEMBERS(LoopMode, Once, Restart, PingPong)

}  // namespace platform
