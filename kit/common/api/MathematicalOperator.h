#pragma once
#include <cstdint>

#include "platform/reflect/EnumMembers.h"

namespace Oskavel::Common::Api {

// Rules are stored as data, so these numbers are part of the format.
enum class MathematicalOperator : std::int32_t {
  Add = 0,
  Subtract = 1,
  Multiply = 2,
  Divide = 3,
};
PLATFORM_ENUM_MEMBERS(MathematicalOperator, Add, Subtract, Multiply, Divide)

}  // namespace Oskavel::Common::Api
