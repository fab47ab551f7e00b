#pragma once
#include <nlohmann/json.hpp>

namespace platform {
using Json = nlohmann::json;
// Scene files and prefabs may carry // and /* */ comments.
inline Json ParseJsonWithComments(const std::string& text) { return Json::parse(text, nullptr, true, true); }
}  // namespace platform
