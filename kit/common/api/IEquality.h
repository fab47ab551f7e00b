#pragma once
#include <compare>
#include <concepts>
#include <stdexcept>

#include "kit/common/api/EqualityOperator.h"

namespace Oskavel::Common::Api {

// Compares two values of any three-way comparable type.
//
// Member templates cannot be virtual, so the comparison itself happens here and an
// implementation decides only what each outcome means. Values without an order
// between them (a NaN) cannot be compared: the comparison throws std::invalid_argument.
class IEquality {
 public:
  virtual ~IEquality() = default;

  template <std::three_way_comparable T>
  bool Equal(const T& value1, const T& value2) const {
    return IsEqual(Order(value1, value2));
  }
  template <std::three_way_comparable T>
  bool NotEqual(const T& value1, const T& value2) const {
    return IsNotEqual(Order(value1, value2));
  }
  template <std::three_way_comparable T>
  bool GreaterThan(const T& value1, const T& value2) const {
    return IsGreaterThan(Order(value1, value2));
  }
  template <std::three_way_comparable T>
  bool LessThan(const T& value1, const T& value2) const {
    return IsLessThan(Order(value1, value2));
  }
  template <std::three_way_comparable T>
  bool GreaterThanOrEqual(const T& value1, const T& value2) const {
    return IsGreaterThanOrEqual(Order(value1, value2));
  }
  template <std::three_way_comparable T>
  bool LessThanOrEqual(const T& value1, const T& value2) const {
    return IsLessThanOrEqual(Order(value1, value2));
  }
  template <std::three_way_comparable T>
  bool Check(EqualityOperator type, const T& value1, const T& value2) const {
    return Holds(type, Order(value1, value2));
  }

 protected:
  // Each receives the order of value1 against value2.
  virtual bool IsEqual(std::weak_ordering order) const = 0;
  virtual bool IsNotEqual(std::weak_ordering order) const = 0;
  virtual bool IsGreaterThan(std::weak_ordering order) const = 0;
  virtual bool IsLessThan(std::weak_ordering order) const = 0;
  virtual bool IsGreaterThanOrEqual(std::weak_ordering order) const = 0;
  virtual bool IsLessThanOrEqual(std::weak_ordering order) const = 0;
  virtual bool Holds(EqualityOperator type, std::weak_ordering order) const = 0;

 private:
  template <class T>
  static std::weak_ordering Order(const T& value1, const T& value2) {
    const std::partial_ordering order = value1 <=> value2;
    if (order < 0) return std::weak_ordering::less;
    if (order > 0) return std::weak_ordering::greater;
    if (order == 0) return std::weak_ordering::equivalent;
    throw std::invalid_argument("values without an order between them cannot be compared");
  }
};

}  // namespace Oskavel::Common::Api
