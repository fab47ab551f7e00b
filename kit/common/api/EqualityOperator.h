#pragma once
#include <cstdint>

#include "platform/reflect/EnumMembers.h"

namespace Oskavel::Common::Api {

// Rules are stored as data, so these numbers are part of the format.
enum class EqualityOperator : std::int32_t {
  Equal = 0,
  NotEqual = 1,
  GreaterThan = 2,
  LessThan = 3,
  GreaterThanOrEqual = 4,
  LessThanOrEqual = 5,
};
PLATFORM_ENUM_MEMBERS(EqualityOperator, Equal, NotEqual, GreaterThan, LessThan, GreaterThanOrEqual, LessThanOrEqual)

}  // namespace Oskavel::Common::Api
