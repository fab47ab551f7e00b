#pragma once
#include <cstdint>

#include "platform/reflect/EnumMembers.h"

namespace Oskavel::Notifications::Api {

// How often a scheduled notification comes back.
enum class NotificationRepeatInterval : std::int32_t {
  NONE = 0,
  MINUTE = 1,
  HOUR = 2,
  DAY = 3,
  WEEK = 4,
  MONTH = 5,
  YEAR = 6,
};
PLATFORM_ENUM_MEMBERS(NotificationRepeatInterval, NONE, MINUTE, HOUR, DAY, WEEK, MONTH, YEAR)

}  // namespace Oskavel::Notifications::Api
