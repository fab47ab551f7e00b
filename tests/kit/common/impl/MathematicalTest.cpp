/*
 * Fixes the results of the arithmetic service for 32-bit integers, bytes, doubles and floats, both
 * through Calculate with an operator and through the named operations. Integers wrap modulo 2^32
 * and bytes modulo 256, and integer division by zero gives 0, while floating-point division by
 * zero gives infinity or NaN. Operator numbers outside the four known ones add.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "kit/common/impl/Mathematical.h"

namespace {

using Oskavel::Common::Api::IMathematical;
using Oskavel::Common::Api::MathematicalOperator;

// -2147483648 has no positive counterpart in 32 bits, so negating it wraps back to the same value.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

MathematicalOperator Op(std::int32_t value) { return static_cast<MathematicalOperator>(value); }

class MathematicalTest : public ::testing::Test {
 protected:
  Oskavel::Common::Impl::Mathematical mathematical;
  // The tests call through the const interface, so each overload must be reachable there. The
  // reference binds to the member above, which therefore has to come first.
  const IMathematical<>& math = mathematical;
};

TEST_F(MathematicalTest, IntArithmeticWrapsTruncatesAndNeverFails) {
  struct Case {
    std::int32_t type;
    std::int32_t value1;
    std::int32_t value2;
    std::int32_t expected;
  };
  // 65536 * 65536 is 2^32, which leaves 0, and kMax * kMax is 2^62 - 2^32 + 1, which leaves 1.
  // Dividing kMin by -1 gives 2^31, which does not fit; a plain C++ division is undefined there,
  // so the expected wrap to kMin needs its own handling, as does the zero divisor.
  const Case cases[] = {
      // add, subtract and multiply wrap around
      {0, 2, 3, 5},
      {0, kMax, 1, kMin},
      {0, kMin, -1, kMax},
      {1, 2, 3, -1},
      {1, kMin, 1, kMax},
      {1, 0, kMin, kMin},
      {2, -4, 3, -12},
      {2, 65536, 65536, 0},
      {2, kMin, -1, kMin},
      {2, kMax, kMax, 1},
      // divide truncates toward zero and never fails
      {3, 7, 0, 0},
      {3, 7, 2, 3},
      {3, -7, 2, -3},
      {3, 7, -2, -3},
      {3, kMin, -1, kMin},
      {3, kMax, -1, -kMax},
      {3, kMin, 0, 0},
      {3, 0, -1, 0},
      // unknown operators add
      {9, 2, 3, 5},
      {-1, 2, 3, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(math.Calculate(Op(c.type), c.value1, c.value2), c.expected)
        << "type " << c.type << ": " << c.value1 << ", " << c.value2;
}

TEST_F(MathematicalTest, NamedIntOperationsMatchCalculate) {
  EXPECT_EQ(math.Add(kMax, 1), kMin);
  EXPECT_EQ(math.Subtract(kMin, 1), kMax);
  EXPECT_EQ(math.Multiply(kMin, -1), kMin);
  EXPECT_EQ(math.Divide(kMin, -1), kMin);
  EXPECT_EQ(math.Divide(1, 0), 0);
}

TEST_F(MathematicalTest, ByteArithmeticIsModulo256) {
  struct Case {
    std::int32_t type;
    std::uint8_t value1;
    std::uint8_t value2;
    std::uint8_t expected;
  };
  // 200 + 100 is 300, less 256 is 44; 3 - 5 is -2, which becomes 254; 255 * 255 is 65025, or 254 *
  // 256 + 1, which leaves 1. Read as a signed byte, 200 would be -56 and 200 / 3 would give -18
  // instead of 66.
  const Case cases[] = {
      {0, 200, 100, 44}, {0, 255, 1, 0},                      // add
      {1, 3, 5, 254},    {1, 0, 255, 1},                      // subtract
      {2, 16, 16, 0},    {2, 255, 255, 1}, {2, 20, 10, 200},  // multiply
      {3, 7, 0, 0},      {3, 200, 3, 66},  {3, 255, 255, 1},  // divide is unsigned
      {9, 200, 100, 44},                                      // unknown: add
  };
  for (const auto& c : cases)
    EXPECT_EQ(math.Calculate(Op(c.type), c.value1, c.value2), c.expected)
        << "type " << c.type << ": " << int{c.value1} << ", " << int{c.value2};
  // The typed operands pick the byte overload; plain 200 and 100 are ints and would give 300.
  EXPECT_EQ(math.Add(std::uint8_t{200}, std::uint8_t{100}), 44);
  EXPECT_EQ(math.Subtract(std::uint8_t{3}, std::uint8_t{5}), 254);
}

TEST_F(MathematicalTest, FloatingPointFollowsIeeeArithmetic) {
  EXPECT_DOUBLE_EQ(math.Calculate(MathematicalOperator::Subtract, 1.5, 0.25), 1.25);
  EXPECT_DOUBLE_EQ(math.Calculate(MathematicalOperator::Multiply, 1.5, -2.0), -3.0);
  // Unknown operators add for floating point too: 1.5 + 2.0 is 3.5.
  EXPECT_DOUBLE_EQ(math.Calculate(Op(9), 1.5, 2.0), 3.5);
  EXPECT_FLOAT_EQ(math.Calculate(MathematicalOperator::Divide, 1.0f, 4.0f), 0.25f);
  EXPECT_FLOAT_EQ(math.Calculate(Op(-3), 1.0f, 4.0f), 5.0f);

  EXPECT_EQ(math.Divide(1.0, 0.0), std::numeric_limits<double>::infinity());
  EXPECT_EQ(math.Divide(-1.0f, 0.0f), -std::numeric_limits<float>::infinity());
  // NaN is unequal even to itself, so it needs isnan, while the infinities above can be compared
  // directly.
  EXPECT_TRUE(std::isnan(math.Divide(0.0, 0.0)));
}

}  // namespace
