/*
 * Pins, at compile time, the result types of Add and Calculate on the combined interface, then
 * adds at run time through a reference to that interface to show that the operand type decides
 * where a sum wraps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>
#include <utility>

#include "kit/common/api/IMathematical.h"
#include "kit/common/impl/Mathematical.h"

namespace {

using Oskavel::Common::Api::IMathematical;
using Oskavel::Common::Api::MathematicalOperator;

template <class T>
using AddOf = decltype(std::declval<const IMathematical<>&>().Add(std::declval<T>(), std::declval<T>()));
// The operator is an ordinary argument here, so the result type can follow only from the operands.
template <class T>
using CalculateOf = decltype(std::declval<const IMathematical<>&>().Calculate(MathematicalOperator::Add,
                                                                              std::declval<T>(), std::declval<T>()));

// Through the combined interface a byte sum must stay a byte (modulo 256), not become an int.
TEST(IMathematicalTest, CombinedInterfacePicksTheOperandsOwnType) {
  static_assert(std::is_same_v<AddOf<std::int32_t>, std::int32_t>);
  static_assert(std::is_same_v<AddOf<float>, float>);
  static_assert(std::is_same_v<AddOf<double>, double>);
  static_assert(std::is_same_v<AddOf<std::uint8_t>, std::uint8_t>);
  static_assert(std::is_same_v<CalculateOf<std::uint8_t>, std::uint8_t>);

  const Oskavel::Common::Impl::Mathematical mathematical;
  const IMathematical<>& math = mathematical;
  // 255 + 1 is 256, which leaves 0 in a byte; the same numbers passed as int give 256 below.
  EXPECT_EQ(math.Add(std::uint8_t{255}, std::uint8_t{1}), 0);
  EXPECT_EQ(math.Add(255, 1), 256);
}

}  // namespace
