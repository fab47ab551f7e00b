/*
 * Implements the four basic operations for int, float, double and byte, plus a Calculate that
 * selects one at run time. Each Calculate passes itself to Dispatch, which calls back into the
 * operation of the same operand type, so the direct and the selected path give the same results.
 * Integer code guards the cases the language leaves undefined, while floating-point code leaves
 * them to the hardware rules. No call changes the object.
 */
#include "kit/common/impl/Mathematical.h"

namespace Oskavel::Common::Impl {
namespace {

using Api::MathematicalOperator;

// Works through the interface of a single operand type, so one switch serves all four types and
// the calls stay virtual.
template <class T>
T Dispatch(const Api::IMathematical<T>& math, MathematicalOperator type, T value1, T value2) {
  switch (type) {
    case MathematicalOperator::Subtract:
      return math.Subtract(value1, value2);
    case MathematicalOperator::Multiply:
      return math.Multiply(value1, value2);
    case MathematicalOperator::Divide:
      return math.Divide(value1, value2);
    case MathematicalOperator::Add:
    default:
      return math.Add(value1, value2);
  }
}

// Signed overflow is undefined, so int arithmetic runs on unsigned values; converting back
// to int is modulo 2^32.
std::uint32_t Bits(std::int32_t value) { return static_cast<std::uint32_t>(value); }

}  // namespace

std::int32_t Mathematical::Add(std::int32_t value1, std::int32_t value2) const {
  // 2147483647 + 1 becomes 2147483648 as unsigned, which converts back to -2147483648.
  return static_cast<std::int32_t>(Bits(value1) + Bits(value2));
}
std::int32_t Mathematical::Subtract(std::int32_t value1, std::int32_t value2) const {
  return static_cast<std::int32_t>(Bits(value1) - Bits(value2));
}
std::int32_t Mathematical::Multiply(std::int32_t value1, std::int32_t value2) const {
  // The low 32 bits of a product are the same for signed and unsigned operands: -2 * 3 runs as
  // 4294967294 * 3, leaves 4294967290 and converts back to -6.
  return static_cast<std::int32_t>(Bits(value1) * Bits(value2));
}
std::int32_t Mathematical::Divide(std::int32_t value1, std::int32_t value2) const {
  // This has to come before the division, because integer division by zero is undefined.
  if (value2 == 0) return 0;
  // The true quotient 2^31 does not fit; wrapping it gives the smallest value back.
  if (value2 == -1) return static_cast<std::int32_t>(0u - Bits(value1));
  // With 0 and -1 handled above, the quotient fits; -7 / 2 gives -3, rounded toward zero.
  return value1 / value2;
}
std::int32_t Mathematical::Calculate(MathematicalOperator type, std::int32_t value1, std::int32_t value2) const {
  // The explicit type argument names the interface that *this converts to, so it need not be
  // deduced.
  return Dispatch<std::int32_t>(*this, type, value1, value2);
}

float Mathematical::Add(float value1, float value2) const { return value1 + value2; }
float Mathematical::Subtract(float value1, float value2) const { return value1 - value2; }
float Mathematical::Multiply(float value1, float value2) const { return value1 * value2; }
float Mathematical::Divide(float value1, float value2) const { return value1 / value2; }
float Mathematical::Calculate(MathematicalOperator type, float value1, float value2) const {
  return Dispatch<float>(*this, type, value1, value2);
}

double Mathematical::Add(double value1, double value2) const { return value1 + value2; }
double Mathematical::Subtract(double value1, double value2) const { return value1 - value2; }
double Mathematical::Multiply(double value1, double value2) const { return value1 * value2; }
double Mathematical::Divide(double value1, double value2) const { return value1 / value2; }
double Mathematical::Calculate(MathematicalOperator type, double value1, double value2) const {
  return Dispatch<double>(*this, type, value1, value2);
}

// Bytes are promoted to int, where no result of two bytes can overflow; the cast takes it
// modulo 256.
std::uint8_t Mathematical::Add(std::uint8_t value1, std::uint8_t value2) const {
  // 200 + 100 is 300 as int and 44 as a byte.
  return static_cast<std::uint8_t>(value1 + value2);
}
std::uint8_t Mathematical::Subtract(std::uint8_t value1, std::uint8_t value2) const {
  // 3 - 5 is -2 as int and 254 as a byte.
  return static_cast<std::uint8_t>(value1 - value2);
}
std::uint8_t Mathematical::Multiply(std::uint8_t value1, std::uint8_t value2) const {
  // 20 * 20 is 400 as int and 144 as a byte.
  return static_cast<std::uint8_t>(value1 * value2);
}
std::uint8_t Mathematical::Divide(std::uint8_t value1, std::uint8_t value2) const {
  if (value2 == 0) return 0;
  // The quotient is never larger than value1, so this cast loses nothing.
  return static_cast<std::uint8_t>(value1 / value2);
}
std::uint8_t Mathematical::Calculate(MathematicalOperator type, std::uint8_t value1, std::uint8_t value2) const {
  return Dispatch<std::uint8_t>(*this, type, value1, value2);
}

}  // namespace Oskavel::Common::Impl
