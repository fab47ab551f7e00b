#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>

#include "platform/reflect/EnumMembers.h"

namespace Oskavel::Common::Extentions {

template <class E>
concept Enumeration = std::is_enum_v<E>;

// How the flag helpers see an enumeration value: as a 32-bit signed integer whose bits are
// flags. A value outside the 32-bit range (possible with 64-bit or unsigned 32-bit
// enumerations) cannot be read.
class FlagBits {
 public:
  FlagBits() = delete;

  template <Enumeration E>
  static constexpr std::optional<std::int32_t> TryRead(E value) {
    using U = std::underlying_type_t<E>;
    const U raw = static_cast<U>(value);
    if constexpr (std::is_signed_v<U>) {
      const auto wide = static_cast<std::int64_t>(raw);
      if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
      return static_cast<std::int32_t>(wide);
    } else {
      const auto wide = static_cast<std::uint64_t>(raw);
      if (wide > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
      return static_cast<std::int32_t>(wide);
    }
  }

  // Throws std::out_of_range when the value cannot be read.
  template <Enumeration E>
  static constexpr std::int32_t Read(E value) {
    if (const auto bits = TryRead(value)) return *bits;
    throw std::out_of_range("the enumeration value does not fit in 32 bits");
  }

  // Throws std::out_of_range when the bits are no value of E's underlying type.
  template <Enumeration E>
  static constexpr E Write(std::int32_t bits) {
    using U = std::underlying_type_t<E>;
    const auto wide = static_cast<std::int64_t>(bits);
    bool fits;
    if constexpr (std::is_signed_v<U>) {
      fits = wide >= static_cast<std::int64_t>(std::numeric_limits<U>::min()) &&
             wide <= static_cast<std::int64_t>(std::numeric_limits<U>::max());
    } else {
      fits = wide >= 0 && static_cast<std::uint64_t>(wide) <= static_cast<std::uint64_t>(std::numeric_limits<U>::max());
    }
    if (!fits) throw std::out_of_range("the flags do not fit in the enumeration's underlying type");
    return static_cast<E>(static_cast<U>(bits));
  }

  // The value read as an unsigned number, the key members are ordered by. Signed values
  // are sign-extended first, so negative ones sort after all others.
  template <Enumeration E>
  static constexpr std::uint64_t UnsignedKey(E value) {
    using U = std::underlying_type_t<E>;
    const U raw = static_cast<U>(value);
    if constexpr (std::is_signed_v<U>) return static_cast<std::uint64_t>(static_cast<std::int64_t>(raw));
    else return static_cast<std::uint64_t>(raw);
  }

  // The declared members of E, one entry per member, in ascending order of their value read
  // as an unsigned number, so negative members come last. Ties keep declaration order.
  template <platform::DeclaredEnum E>
  static constexpr auto Ordered = [] {
    constexpr auto members = platform::EnumMembersOf<E>();
    std::array<E, std::tuple_size_v<decltype(members)>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
      std::size_t j = i;
      for (; j > 0 && UnsignedKey(members[i].value) < UnsignedKey(values[j - 1]); --j) values[j] = values[j - 1];
      values[j] = members[i].value;
    }
    return values;
  }();
};

}  // namespace Oskavel::Common::Extentions
