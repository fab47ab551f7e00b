/*
 * Turns an Arg into readable text, with one visitor overload for each alternative; strings are
 * quoted, so the text "5" differs from the number 5, and an empty object prints as (no object).
 */
#include "platform/reflect/Arg.h"

#include "platform/scene/SceneObject.h"

namespace platform {

std::string ArgToString(const Arg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "(none)"; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return std::to_string(v); }
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const SceneObject& v) const { return v ? "object '" + v.Name() + "'" : "(no object)"; }
  };
  return std::visit(Visitor{}, arg);
}

}  // namespace platform
