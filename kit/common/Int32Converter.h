#pragma once
#include <concepts>
#include <cstdint>

namespace Oskavel::Common::Extentions {

// A 32-bit colour as the engine has it: 8-bit r, g, b and a channels, built from them in
// that order.
template <class C>
concept Colour32 = requires(const C& colour) {
  { colour.r } -> std::convertible_to<std::uint8_t>;
  { colour.g } -> std::convertible_to<std::uint8_t>;
  { colour.b } -> std::convertible_to<std::uint8_t>;
  { colour.a } -> std::convertible_to<std::uint8_t>;
  C{std::uint8_t{}, std::uint8_t{}, std::uint8_t{}, std::uint8_t{}};
};

}  // namespace Oskavel::Common::Extentions

// One 32-bit integer seen as four bytes or as a colour. Byte1 is the least significant byte
// of Value and Byte4 the most significant, whatever the machine's byte order: the bytes are
// taken apart with shifts, never by reinterpreting memory. Red, green, blue and alpha are
// Byte1 to Byte4.
class Int32Converter {
 public:
  constexpr Int32Converter() = default;
  constexpr Int32Converter(std::int32_t value) : _bits(static_cast<std::uint32_t>(value)) {}
  constexpr Int32Converter(std::uint8_t byte1, std::uint8_t byte2, std::uint8_t byte3, std::uint8_t byte4)
      : _bits(Join(byte1, byte2, byte3, byte4)) {}
  template <Oskavel::Common::Extentions::Colour32 C>
  constexpr Int32Converter(const C& colour)
      : _bits(Join(static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g),
                   static_cast<std::uint8_t>(colour.b), static_cast<std::uint8_t>(colour.a))) {}

  constexpr operator std::int32_t() const { return Value(); }
  template <Oskavel::Common::Extentions::Colour32 C>
  constexpr operator C() const {
    return C{Byte1(), Byte2(), Byte3(), Byte4()};
  }

  constexpr std::int32_t Value() const { return static_cast<std::int32_t>(_bits); }
  constexpr std::uint8_t Byte1() const { return ByteAt(0); }
  constexpr std::uint8_t Byte2() const { return ByteAt(1); }
  constexpr std::uint8_t Byte3() const { return ByteAt(2); }
  constexpr std::uint8_t Byte4() const { return ByteAt(3); }

  constexpr void SetValue(std::int32_t value) { _bits = static_cast<std::uint32_t>(value); }
  constexpr void SetByte1(std::uint8_t byte) { SetByteAt(0, byte); }
  constexpr void SetByte2(std::uint8_t byte) { SetByteAt(1, byte); }
  constexpr void SetByte3(std::uint8_t byte) { SetByteAt(2, byte); }
  constexpr void SetByte4(std::uint8_t byte) { SetByteAt(3, byte); }

 private:
  static constexpr std::uint32_t Join(std::uint8_t byte1, std::uint8_t byte2, std::uint8_t byte3, std::uint8_t byte4) {
    return std::uint32_t{byte1} | std::uint32_t{byte2} << 8 | std::uint32_t{byte3} << 16 | std::uint32_t{byte4} << 24;
  }
  constexpr std::uint8_t ByteAt(int index) const { return static_cast<std::uint8_t>(_bits >> (8 * index)); }
  constexpr void SetByteAt(int index, std::uint8_t byte) {
    const int shift = 8 * index;
    _bits = (_bits & ~(std::uint32_t{0xFF} << shift)) | std::uint32_t{byte} << shift;
  }

  std::uint32_t _bits = 0;
};

static_assert(sizeof(Int32Converter) == 4);
