/*
 * Tests how enumeration values become 32-bit flags and back. Ordered lists the members by unsigned
 * value, TryRead and Read turn a value into a signed 32-bit number, and Write turns such a number
 * into an enumeration. For a value out of range TryRead gives an empty optional, while Read and
 * Write throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "kit/common/extentions/FlagBits.h"

namespace flagbits_sample {
// Declared out of order, with a negative and a repeated value, so that sorting and ties both show.
enum class Mixed : std::int32_t { Low = 1, Negative = -1, Zero = 0, High = 0x40000000, AlsoLow = 1 };
PLATFORM_ENUM_MEMBERS(Mixed, Low, Negative, Zero, High, AlsoLow)
enum class Wide : std::int64_t { Small = 3, Huge = std::int64_t{1} << 40, Deep = -(std::int64_t{1} << 40) };
PLATFORM_ENUM_MEMBERS(Wide, Small, Huge, Deep)
enum class Unsigned : std::uint32_t { Top = 0x80000000u, Max = 0x7FFFFFFFu };
PLATFORM_ENUM_MEMBERS(Unsigned, Top, Max)
enum class Tiny : std::int8_t { Minus = -128, Plus = 127 };
PLATFORM_ENUM_MEMBERS(Tiny, Minus, Plus)
}  // namespace flagbits_sample

namespace {

using namespace flagbits_sample;
using Oskavel::Common::Extentions::FlagBits;

TEST(FlagBitsTest, OrdersMembersByUnsignedValueWithNegativesLastAndTiesInDeclarationOrder) {
  constexpr auto& ordered = FlagBits::Ordered<Mixed>;
  static_assert(ordered.size() == 5);
  EXPECT_EQ(ordered[0], Mixed::Zero);
  EXPECT_EQ(ordered[1], Mixed::Low);
  EXPECT_EQ(ordered[2], Mixed::AlsoLow);
  EXPECT_EQ(ordered[3], Mixed::High);
  // As unsigned, -1 has all bits set and so follows 0x40000000.
  EXPECT_EQ(ordered[4], Mixed::Negative);

  EXPECT_EQ(FlagBits::Ordered<Wide>[2], Wide::Deep);
  // Minus (-128) is declared first, yet sorts after 127 once read as unsigned.
  EXPECT_EQ(FlagBits::Ordered<Tiny>[0], Tiny::Plus);
}

TEST(FlagBitsTest, ReadsOnlyValuesWithinTheSigned32BitRange) {
  EXPECT_EQ(FlagBits::TryRead(Mixed::Negative), -1);
  EXPECT_EQ(FlagBits::TryRead(Tiny::Minus), -128);
  EXPECT_EQ(FlagBits::TryRead(Wide::Small), 3);
  EXPECT_EQ(FlagBits::TryRead(Unsigned::Max), 0x7FFFFFFF);
  EXPECT_EQ(FlagBits::TryRead(Wide::Huge), std::nullopt);
  EXPECT_EQ(FlagBits::TryRead(Wide::Deep), std::nullopt);
  // 0x80000000 is one more than the largest signed 32-bit number, which Max above just reaches.
  EXPECT_EQ(FlagBits::TryRead(Unsigned::Top), std::nullopt);
  EXPECT_THROW(FlagBits::Read(Unsigned::Top), std::out_of_range);
}

TEST(FlagBitsTest, WritesOnlyBitsTheUnderlyingTypeCanHold) {
  EXPECT_EQ(FlagBits::Write<Tiny>(-128), Tiny::Minus);
  // The result need not be a declared member; -1 keeps its value in the wider type.
  EXPECT_EQ(FlagBits::Write<Wide>(-1), static_cast<Wide>(-1));
  // 128 is one past the signed byte's limit of 127, and the next line tries a negative number on
  // an unsigned type.
  EXPECT_THROW(FlagBits::Write<Tiny>(128), std::out_of_range);
  EXPECT_THROW(FlagBits::Write<Unsigned>(-1), std::out_of_range);
}

}  // namespace
