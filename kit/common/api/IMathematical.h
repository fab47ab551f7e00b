/*
 * Defines the contract for basic arithmetic, once per operand type and once for four types
 * together. The operation is chosen either by calling its method or, at run time, by passing a
 * MathematicalOperator to Calculate.
 */
#pragma once
#include <cstdint>

#include "kit/common/api/MathematicalOperator.h"

namespace Oskavel::Common::Api {

// IMathematical<T> works on one type; IMathematical<> on all the types the kit supports.
template <class T = void>
class IMathematical;

template <class T>
class IMathematical {
 public:
  virtual ~IMathematical() = default;

  // Operands and result share T, so a result has to fit it: for std::uint8_t, 200 + 100 is beyond
  // the maximum of 255.
  virtual T Add(T value1, T value2) const = 0;
  virtual T Subtract(T value1, T value2) const = 0;
  virtual T Multiply(T value1, T value2) const = 0;
  // With an integer T the result cannot carry a fraction, so 7 and 2 cannot give 3.5.
  virtual T Divide(T value1, T value2) const = 0;
  virtual T Calculate(MathematicalOperator type, T value1, T value2) const = 0;
};

// A concrete class must override 20 functions, five for each type. Add(1, 2.5f) is ambiguous and
// does not compile, so convert mixed operands first.
template <>
class IMathematical<void> : public IMathematical<std::int32_t>,
                            public IMathematical<float>,
                            public IMathematical<double>,
                            public IMathematical<std::uint8_t> {
 public:
  // Brought together so that overload resolution picks the operands' own type.
  using IMathematical<std::int32_t>::Add, IMathematical<float>::Add, IMathematical<double>::Add,
      IMathematical<std::uint8_t>::Add;
  using IMathematical<std::int32_t>::Subtract, IMathematical<float>::Subtract, IMathematical<double>::Subtract,
      IMathematical<std::uint8_t>::Subtract;
  using IMathematical<std::int32_t>::Multiply, IMathematical<float>::Multiply, IMathematical<double>::Multiply,
      IMathematical<std::uint8_t>::Multiply;
  using IMathematical<std::int32_t>::Divide, IMathematical<float>::Divide, IMathematical<double>::Divide,
      IMathematical<std::uint8_t>::Divide;
  using IMathematical<std::int32_t>::Calculate, IMathematical<float>::Calculate, IMathematical<double>::Calculate,
      IMathematical<std::uint8_t>::Calculate;
};

}  // namespace Oskavel::Common::Api
