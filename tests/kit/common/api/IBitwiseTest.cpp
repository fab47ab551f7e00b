/*
 * Pins, at compile time, the return type the combined interface gives for an operand type, then
 * makes one run-time call through the interface for a single type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>
#include <utility>

#include "kit/common/api/IBitwise.h"
#include "kit/common/impl/Bitwise.h"

namespace {

using Oskavel::Common::Api::IBitwise;

// Names what Not returns for a T. declval stands in for the objects in this unevaluated context,
// so only overload choice is examined.
template <class T>
using NotOf = decltype(std::declval<const IBitwise<>&>().Not(std::declval<T>()));
template <class T>
using XorOf = decltype(std::declval<const IBitwise<>&>().Xor(std::declval<T>(), std::declval<T>()));

// Through the combined interface every call must land on the operand's own type, or small
// operands would silently widen.
TEST(IBitwiseTest, CombinedInterfacePicksTheOperandsOwnType) {
  static_assert(std::is_same_v<NotOf<bool>, bool>);
  static_assert(std::is_same_v<NotOf<std::uint8_t>, std::uint8_t>);
  static_assert(std::is_same_v<NotOf<std::int8_t>, std::int8_t>);
  static_assert(std::is_same_v<NotOf<std::int32_t>, std::int32_t>);
  static_assert(std::is_same_v<NotOf<std::uint32_t>, std::uint32_t>);
  static_assert(std::is_same_v<NotOf<std::int64_t>, std::int64_t>);
  static_assert(std::is_same_v<XorOf<std::uint64_t>, std::uint64_t>);

  const Oskavel::Common::Impl::Bitwise bitwise;
  const IBitwise<std::uint8_t>& bytes = bitwise;
  // Both int literals fit a byte, and 00001111 | 11110000 sets all eight bits.
  EXPECT_EQ(bytes.Or(0x0F, 0xF0), 0xFF);
}

}  // namespace
