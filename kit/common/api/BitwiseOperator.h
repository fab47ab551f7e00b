#pragma once
#include <cstdint>

#include "platform/reflect/EnumMembers.h"

namespace Oskavel::Common::Api {

// Declared for rules stored as data; no operation dispatches on it yet.
enum class BitwiseOperator : std::int32_t {
  Not = 0,
  Or = 1,
  And = 2,
  Xor = 3,
};
PLATFORM_ENUM_MEMBERS(BitwiseOperator, Not, Or, And, Xor)

}  // namespace Oskavel::Common::Api
