/*
 * Turns the result of a three-way comparison into a yes or no for one of six operators. Holds maps
 * the operator to a predicate, and each predicate tests the ordering against literal 0: less is
 * below it, equivalent equals it, greater is above it.
 */
#include "kit/common/impl/EqualityComparer.h"

namespace Oskavel::Common::Impl {

bool EqualityComparer::IsEqual(std::weak_ordering order) const { return order == 0; }

bool EqualityComparer::IsNotEqual(std::weak_ordering order) const { return order != 0; }

bool EqualityComparer::IsGreaterThan(std::weak_ordering order) const { return order > 0; }

bool EqualityComparer::IsLessThan(std::weak_ordering order) const { return order < 0; }

// A weak_ordering has no unordered value, so this is the exact opposite of IsLessThan.
bool EqualityComparer::IsGreaterThanOrEqual(std::weak_ordering order) const { return order >= 0; }

bool EqualityComparer::IsLessThanOrEqual(std::weak_ordering order) const { return order <= 0; }

// For 3 and 5 the order is less, so LessThanOrEqual holds and GreaterThan does not.
bool EqualityComparer::Holds(Api::EqualityOperator type, std::weak_ordering order) const {
  using Api::EqualityOperator;
  switch (type) {
    case EqualityOperator::NotEqual:
      return IsNotEqual(order);
    case EqualityOperator::GreaterThan:
      return IsGreaterThan(order);
    case EqualityOperator::LessThan:
      return IsLessThan(order);
    case EqualityOperator::GreaterThanOrEqual:
      return IsGreaterThanOrEqual(order);
    case EqualityOperator::LessThanOrEqual:
      return IsLessThanOrEqual(order);
    case EqualityOperator::Equal:
    default:
      return IsEqual(order);
  }
}

}  // namespace Oskavel::Common::Impl
