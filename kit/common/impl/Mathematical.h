#pragma once
#include <cstdint>

#include "kit/common/api/IMathematical.h"

namespace Oskavel::Common::Impl {

// Arithmetic that never fails:
// - int: add, subtract and multiply wrap around; division truncates, x / 0 is 0 and the
//   smallest value / -1 is the smallest value;
// - byte: every result modulo 256, x / 0 is 0;
// - float and double: plain IEEE arithmetic (x / 0 gives an infinity or NaN).
// Calculate treats operator values it does not know as Add. Reached only through IMathematical.
class Mathematical : public Api::IMathematical<> {
 private:
  std::int32_t Add(std::int32_t value1, std::int32_t value2) const override;
  std::int32_t Subtract(std::int32_t value1, std::int32_t value2) const override;
  std::int32_t Multiply(std::int32_t value1, std::int32_t value2) const override;
  std::int32_t Divide(std::int32_t value1, std::int32_t value2) const override;
  std::int32_t Calculate(Api::MathematicalOperator type, std::int32_t value1, std::int32_t value2) const override;

  float Add(float value1, float value2) const override;
  float Subtract(float value1, float value2) const override;
  float Multiply(float value1, float value2) const override;
  float Divide(float value1, float value2) const override;
  float Calculate(Api::MathematicalOperator type, float value1, float value2) const override;

  double Add(double value1, double value2) const override;
  double Subtract(double value1, double value2) const override;
  double Multiply(double value1, double value2) const override;
  double Divide(double value1, double value2) const override;
  double Calculate(Api::MathematicalOperator type, double value1, double value2) const override;

  std::uint8_t Add(std::uint8_t value1, std::uint8_t value2) const override;
  std::uint8_t Subtract(std::uint8_t value1, std::uint8_t value2) const override;
  std::uint8_t Multiply(std::uint8_t value1, std::uint8_t value2) const override;
  std::uint8_t Divide(std::uint8_t value1, std::uint8_t value2) const override;
  std::uint8_t Calculate(Api::MathematicalOperator type, std::uint8_t value1, std::uint8_t value2) const override;
};

}  // namespace Oskavel::Common::Impl
