#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

// Declares the members of an enumeration once, right after it and in its namespace:
//
//   enum class BannerPosition { TOP, BOTTOM };
//   PLATFORM_ENUM_MEMBERS(BannerPosition, TOP, BOTTOM)
//
// The declaration serves the scene loader (members by name), tools and flag helpers.

namespace platform {

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

// True when PLATFORM_ENUM_MEMBERS was declared for E.
template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires {
  PlatformEnumMembers(static_cast<E*>(nullptr));
};

// The declared members of E, in declaration order.
template <DeclaredEnum E>
constexpr auto EnumMembersOf() {
  return PlatformEnumMembers(static_cast<E*>(nullptr));
}

template <DeclaredEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& m : EnumMembersOf<E>())
    if (m.name == name) return m.value;
  return std::nullopt;
}

template <DeclaredEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& m : EnumMembersOf<E>())
    if (m.value == value) return m.name;
  return {};
}

}  // namespace platform

#define PLATFORM_ENUM_PARENS ()
#define PLATFORM_ENUM_EXPAND(...) PLATFORM_ENUM_EXPAND3(PLATFORM_ENUM_EXPAND3(PLATFORM_ENUM_EXPAND3(__VA_ARGS__)))
#define PLATFORM_ENUM_EXPAND3(...) PLATFORM_ENUM_EXPAND2(PLATFORM_ENUM_EXPAND2(PLATFORM_ENUM_EXPAND2(__VA_ARGS__)))
#define PLATFORM_ENUM_EXPAND2(...) PLATFORM_ENUM_EXPAND1(PLATFORM_ENUM_EXPAND1(PLATFORM_ENUM_EXPAND1(__VA_ARGS__)))
#define PLATFORM_ENUM_EXPAND1(...) __VA_ARGS__
#define PLATFORM_ENUM_ENTRY(E, m) ::platform::EnumMember<E>{E::m, #m},
#define PLATFORM_ENUM_FOR_EACH(E, ...) __VA_OPT__(PLATFORM_ENUM_EXPAND(PLATFORM_ENUM_FOR_EACH_STEP(E, __VA_ARGS__)))
#define PLATFORM_ENUM_FOR_EACH_STEP(E, m, ...) \
  PLATFORM_ENUM_ENTRY(E, m) __VA_OPT__(PLATFORM_ENUM_FOR_EACH_AGAIN PLATFORM_ENUM_PARENS(E, __VA_ARGS__))
#define PLATFORM_ENUM_FOR_EACH_AGAIN() PLATFORM_ENUM_FOR_EACH_STEP

#define PLATFORM_ENUM_MEMBERS(E, ...)                                                                          \
  [[maybe_unused]] constexpr auto PlatformEnumMembers(E*) {                                                    \
    return std::array<::platform::EnumMember<E>,                                                               \
                      std::initializer_list<::platform::EnumMember<E>>{PLATFORM_ENUM_FOR_EACH(E, __VA_ARGS__)} \
                          .size()>{{PLATFORM_ENUM_FOR_EACH(E, __VA_ARGS__)}};                                  \
  }
