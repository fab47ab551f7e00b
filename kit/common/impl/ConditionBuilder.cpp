/*
 * Fills one shared condition over ints in place and hands it out.
 */
#include "kit/common/impl/ConditionBuilder.h"

#include "kit/common/impl/EqualityComparer.h"

namespace Oskavel::Common::Impl {

// _equality is declared before _condition, so it is already set when the condition's constructor,
// which rejects null, receives it.
ConditionBuilder::ConditionBuilder()
    : _equality(std::make_shared<EqualityComparer>()),
      _condition(std::make_shared<Condition<std::int32_t>>(_equality)) {}

ConditionBuilder& ConditionBuilder::WithEquality(Api::EqualityOperator type, std::int32_t value1, std::int32_t value2) {
  _condition->SetType(type);
  _condition->SetValue1(value1);
  _condition->SetValue2(value2);
  return *this;
}

// Without a WithEquality call the condition compares 0 with 0 for equality and holds.
std::shared_ptr<Api::ICondition> ConditionBuilder::Build() const { return _condition; }

}  // namespace Oskavel::Common::Impl
