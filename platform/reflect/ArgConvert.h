#pragma once
#include <optional>
#include <string>
#include <type_traits>

#include "platform/reflect/Arg.h"
#include "platform/scene/Component.h"

namespace platform {

// Converts a by-name call's argument to an operation's parameter type. A missing
// argument gives the type's default (0, "", false, no object), as a binding without an
// argument does; a value of an unrelated type gives nothing and the call is skipped.
template <class P>
std::optional<P> ConvertArg(const Arg& arg) {
  using T = std::decay_t<P>;
  if (std::holds_alternative<std::monostate>(arg)) return T{};
  if constexpr (std::is_same_v<T, int>) {
    if (auto* v = std::get_if<int>(&arg)) return *v;
    if (auto* v = std::get_if<float>(&arg)) return static_cast<int>(*v);
    if (auto* v = std::get_if<bool>(&arg)) return *v ? 1 : 0;
  } else if constexpr (std::is_same_v<T, float>) {
    if (auto* v = std::get_if<float>(&arg)) return *v;
    if (auto* v = std::get_if<int>(&arg)) return static_cast<float>(*v);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (auto* v = std::get_if<bool>(&arg)) return *v;
    if (auto* v = std::get_if<int>(&arg)) return *v != 0;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (auto* v = std::get_if<std::string>(&arg)) return *v;
  } else if constexpr (std::is_same_v<T, SceneObject>) {
    if (auto* v = std::get_if<SceneObject>(&arg)) return *v;
  } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
    if (auto* v = std::get_if<SceneObject>(&arg)) {
      if (!*v) return static_cast<T>(nullptr);
      if (auto* c = v->template GetComponent<std::remove_pointer_t<T>>()) return c;
    }
  } else {
    static_assert(sizeof(T) == 0, "operation parameters are int, float, bool, string, object or component");
  }
  return std::nullopt;
}

template <class P>
constexpr const char* ParamName() {
  using T = std::decay_t<P>;
  if constexpr (std::is_same_v<T, int>) return "int";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, bool>) return "bool";
  else if constexpr (std::is_same_v<T, std::string>) return "string";
  else if constexpr (std::is_same_v<T, SceneObject>) return "object";
  else return "component";
}

}  // namespace platform
