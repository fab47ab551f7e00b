#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/JsonFwd.h"

namespace platform {
// Scene files and prefabs may carry // and /* */ comments.
inline Json ParseJsonWithComments(const std::string& text) { return Json::parse(text, nullptr, true, true); }
}  // namespace platform
