/*
 * Checks a four-byte view of a 32-bit integer, where byte 1 is the lowest, through its
 * constructors, setters and conversions to and from a colour struct.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "kit/common/Int32Converter.h"

namespace {

// Local to this test, so the converter has to accept a colour type that its own header cannot
// name.
struct Rgba {
  std::uint8_t r, g, b, a;
};

TEST(Int32ConverterTest, FourBytesRunFromLeastToMostSignificant) {
  const Int32Converter bytes(1, 2, 3, 4);
  EXPECT_EQ(bytes.Value(), 0x04030201);

  // As 32 bits, -2 is 0xFFFFFFFE: only the lowest byte differs from 0xFF.
  const Int32Converter negative(-2);
  EXPECT_EQ(negative.Byte1(), 0xFE);
  EXPECT_EQ(negative.Byte2(), 0xFF);
  EXPECT_EQ(negative.Byte4(), 0xFF);
  EXPECT_EQ(Int32Converter(0x00, 0x00, 0x00, 0x80).Value(), INT32_MIN);
}

TEST(Int32ConverterTest, ColourRoundTripKeepsTheInt) {
  const Int32Converter bytes(1, 2, 3, 4);
  const Rgba colour = bytes;
  EXPECT_EQ(colour.r, 1);
  EXPECT_EQ(colour.g, 2);
  EXPECT_EQ(colour.b, 3);
  EXPECT_EQ(colour.a, 4);

  const Int32Converter back = colour;
  const std::int32_t value = back;
  EXPECT_EQ(value, 0x04030201);

  const Int32Converter fromInt = std::int32_t{-123456789};
  EXPECT_EQ(static_cast<std::int32_t>(Int32Converter(static_cast<Rgba>(fromInt))), -123456789);
}

TEST(Int32ConverterTest, WritingOneByteChangesOnlyThatByteOfTheValue) {
  Int32Converter converter(0x11223344);
  converter.SetByte4(0xAB);
  converter.SetByte1(0x00);
  // From 0x11223344 the top byte 11 becomes AB and the lowest 44 becomes 00. The result is
  // negative as a signed int, hence the cast.
  EXPECT_EQ(static_cast<std::uint32_t>(converter.Value()), 0xAB223300u);
  converter.SetValue(7);
  EXPECT_EQ(converter.Byte1(), 7);
  EXPECT_EQ(converter.Byte2(), 0);
}

}  // namespace
