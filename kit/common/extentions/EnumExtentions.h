#pragma once
#include <cxxabi.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <random>
#include <ranges>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "kit/common/extentions/FlagBits.h"
#include "kit/common/extentions/FlagSelection.h"
#include "platform/reflect/EnumMembers.h"

namespace Oskavel::Common::Extentions {

// Enumerations used as sets of bit flags. T is the enumeration asked about; where an
// operation also takes a value of some enumeration V, V may differ from T.
//
// The members of T come from its PLATFORM_ENUM_MEMBERS declaration and are listed in
// ascending unsigned order (see FlagBits::Ordered); values are read as 32-bit signed ints.
class EnumExtentions {
 public:
  EnumExtentions() = delete;

  // The number of members of T; the value is not used.
  template <platform::DeclaredEnum T, Enumeration V>
  static constexpr int Count(V) {
    return static_cast<int>(FlagBits::Ordered<T>.size());
  }

  // A member of T picked uniformly at random; the value is not used. The generator is seeded
  // from the clock on each call. Throws std::out_of_range when T has no members.
  template <platform::DeclaredEnum T, Enumeration V>
  static T RandomEnumValue(V value) {
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    std::mt19937 generator(seed);
    return RandomEnumValue<T>(value, generator);
  }

  // The same with the caller's generator.
  template <platform::DeclaredEnum T, Enumeration V, std::uniform_random_bit_generator G>
  static T RandomEnumValue(V, G& generator) {
    const auto& members = FlagBits::Ordered<T>;
    if (members.empty()) throw std::out_of_range("the enumeration has no members to pick from");
    std::uniform_int_distribution<std::size_t> index(0, members.size() - 1);
    return members[index(generator)];
  }

  // The members of T, in order; the value is not used.
  template <platform::DeclaredEnum T, Enumeration V>
  static auto GetAllItems(V) {
    return std::views::all(FlagBits::Ordered<T>);
  }

  // The members of T, in order.
  template <platform::DeclaredEnum T>
  static auto GetAllItems() {
    return std::views::all(FlagBits::Ordered<T>);
  }

  // Lazily, the members v of T with v AND NOT value = 0, in order; a zero member is always
  // among them. Walking it throws std::out_of_range if value has no 32-bit reading.
  template <platform::DeclaredEnum T, Enumeration V>
  static FlagSelection<T, V> GetAllSelectedItems(V value) {
    return FlagSelection<T, V>(value);
  }

  // Every bit of request lies within value; false when either has no 32-bit reading.
  template <Enumeration T, Enumeration V>
  static constexpr bool Contains(V value, T request) {
    const auto have = FlagBits::TryRead(value);
    const auto want = FlagBits::TryRead(request);
    return have && want && (*want & ~*have) == 0;
  }

  // (type AND value) = value; false when either has no 32-bit reading.
  template <Enumeration T, Enumeration V>
  static constexpr bool Has(V type, T value) {
    const auto have = FlagBits::TryRead(type);
    const auto want = FlagBits::TryRead(value);
    return have && want && (*have & *want) == *want;
  }

  // The same number; false when either has no 32-bit reading.
  template <Enumeration T, Enumeration V>
  static constexpr bool Is(V type, T value) {
    const auto left = FlagBits::TryRead(type);
    const auto right = FlagBits::TryRead(value);
    return left && right && *left == *right;
  }

  // type OR value, as a T. Throws std::invalid_argument with the cause nested inside.
  template <Enumeration T, Enumeration V>
  static T Add(V type, T value) {
    try {
      return FlagBits::Write<T>(FlagBits::Read(type) | FlagBits::Read(value));
    } catch (const std::exception&) {
      std::throw_with_nested(
          std::invalid_argument("Could not append value from enumerated type '" + SimpleName<T>() + "'."));
    }
  }

  // type AND NOT value, as a T. Throws std::invalid_argument with the cause nested inside.
  template <Enumeration T, Enumeration V>
  static T Remove(V type, T value) {
    try {
      return FlagBits::Write<T>(FlagBits::Read(type) & ~FlagBits::Read(value));
    } catch (const std::exception&) {
      std::throw_with_nested(
          std::invalid_argument("Could not remove value from enumerated type '" + SimpleName<T>() + "'."));
    }
  }

 private:
  // The name of T without its namespaces or enclosing classes.
  template <class T>
  static std::string SimpleName() {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
  }
};

}  // namespace Oskavel::Common::Extentions
