#pragma once
#include <nlohmann/json_fwd.hpp>

namespace platform {
// Enough to name the type in declarations; include Json.h to use its members.
using Json = nlohmann::json;
}  // namespace platform
