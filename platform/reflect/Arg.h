#pragma once
#include <string>
#include <variant>

namespace platform {

class SceneObject;

// The argument of an operation called by name: none, int, float, string, bool or an object.
// (Include SceneObject.h to hold one by value.)
using Arg = std::variant<std::monostate, int, float, std::string, bool, SceneObject>;

std::string ArgToString(const Arg& arg);

}  // namespace platform
