/*
 * Checks Or, And, Xor and Not for bool and for integers of several widths. Calls go through the
 * combined interface, so they test the choice of overload together with the arithmetic. The
 * expected values sit where a wrong width or sign would show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "kit/common/impl/Bitwise.h"

namespace {

using Oskavel::Common::Api::IBitwise;

class BitwiseTest : public ::testing::Test {
 protected:
  Oskavel::Common::Impl::Bitwise bitwise;
  // Bound to the member above, which is declared first and therefore built first.
  const IBitwise<>& ops = bitwise;
};

TEST_F(BitwiseTest, BoolOperationsAreLogical) {
  struct Case {
    bool a, b, orResult, andResult, xorResult;
  };
  // Each row holds the two operands, then the results of Or, And and Xor.
  const Case cases[] = {
      {false, false, false, false, false},
      {false, true, true, false, true},
      {true, false, true, false, true},
      {true, true, true, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ops.Or(c.a, c.b), c.orResult) << c.a << c.b;
    EXPECT_EQ(ops.And(c.a, c.b), c.andResult) << c.a << c.b;
    EXPECT_EQ(ops.Xor(c.a, c.b), c.xorResult) << c.a << c.b;
  }
  EXPECT_TRUE(ops.Not(false));
  EXPECT_FALSE(ops.Not(true));
}

TEST_F(BitwiseTest, NotComplementsWithinTheOperandsWidthAndSignedness) {
  EXPECT_EQ(ops.Not(std::int8_t{0}), std::int8_t{-1});
  // The bits 10000000 become 01111111, the largest signed byte.
  EXPECT_EQ(ops.Not(std::int8_t{-128}), std::int8_t{127});
  EXPECT_EQ(ops.Not(std::uint8_t{0}), std::uint8_t{255});
  // As an int, ~0x0F would be 0xFFFFFFF0; the result must be cut back to the byte 0xF0.
  EXPECT_EQ(ops.Not(std::uint8_t{0x0F}), std::uint8_t{0xF0});
  EXPECT_EQ(ops.Not(std::int32_t{0}), -1);
  EXPECT_EQ(ops.Not(std::numeric_limits<std::int32_t>::min()), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ops.Not(std::uint32_t{1}), 0xFFFFFFFEu);
  // In two's complement, ~x equals -x - 1, so 5 gives -6.
  EXPECT_EQ(ops.Not(std::int64_t{5}), std::int64_t{-6});
  EXPECT_EQ(ops.Not(std::uint64_t{0}), std::numeric_limits<std::uint64_t>::max());
}

TEST_F(BitwiseTest, BinaryOperationsWorkBitByBit) {
  EXPECT_EQ(ops.Or(std::uint8_t{0xF0}, std::uint8_t{0x0C}), std::uint8_t{0xFC});
  EXPECT_EQ(ops.And(std::int8_t{-1}, std::int8_t{0x55}), std::int8_t{0x55});
  // 11111111 ^ 00000001 is 11111110, which reads as -2 in a signed byte.
  EXPECT_EQ(ops.Xor(std::int8_t{-1}, std::int8_t{1}), std::int8_t{-2});
  // -8 is 0xFFFFFFF8, and the mask keeps its low byte, 0xF8.
  EXPECT_EQ(ops.And(std::int32_t{-8}, std::int32_t{0xFF}), 0xF8);
  EXPECT_EQ(ops.Xor(0xFFFF0000u, 0x0FF00FF0u), 0xF00F0FF0u);
  // Bit 40 would be lost if the operands passed through 32 bits.
  EXPECT_EQ(ops.Or(std::int64_t{1} << 40, std::int64_t{1}), (std::int64_t{1} << 40) + 1);
  EXPECT_EQ(ops.Xor(std::uint64_t{0xAA}, std::uint64_t{0xFF}), std::uint64_t{0x55});
}

}  // namespace
