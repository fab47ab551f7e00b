#pragma once
#include <any>
#include <optional>
#include <vector>

namespace Oskavel::Common {

// A list of untyped construction or initialisation arguments. An absent list
// (std::nullopt) is not the same as an empty one: callers may pass "no list".
using ObjectList = std::optional<std::vector<std::any>>;

}  // namespace Oskavel::Common
