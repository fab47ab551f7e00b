/*
 * Supplies the comparison rules behind IEquality, deciding from an ordering and not from the
 * operands themselves.
 */
#pragma once
#include "kit/common/api/IEquality.h"

namespace Oskavel::Common::Impl {

// It adds no fields, so one instance can serve many conditions. The overrides are protected, which
// keeps outside code from calling them on this type.
class EqualityComparer : public Api::IEquality {
 protected:
  bool IsEqual(std::weak_ordering order) const override;
  bool IsNotEqual(std::weak_ordering order) const override;
  bool IsGreaterThan(std::weak_ordering order) const override;
  bool IsLessThan(std::weak_ordering order) const override;
  bool IsGreaterThanOrEqual(std::weak_ordering order) const override;
  bool IsLessThanOrEqual(std::weak_ordering order) const override;
  // Operator values it does not know compare for equality.
  bool Holds(Api::EqualityOperator type, std::weak_ordering order) const override;
};

}  // namespace Oskavel::Common::Impl
