#pragma once
#include <cstdint>
#include <memory>

#include "kit/common/api/IBuilder.h"
#include "kit/common/api/ICondition.h"
#include "kit/common/api/IEquality.h"
#include "kit/common/impl/Condition.h"

namespace Oskavel::Common::Impl {

// Assembles one condition over ints. Build hands out that same condition every time,
// so a later WithEquality changes every condition this builder has already built.
class ConditionBuilder : public Api::IBuilder<> {
 public:
  ConditionBuilder();
  // A copy would share the condition of the original; forbidden to avoid that surprise.
  ConditionBuilder(const ConditionBuilder&) = delete;
  ConditionBuilder& operator=(const ConditionBuilder&) = delete;

  ConditionBuilder& WithEquality(Api::EqualityOperator type, std::int32_t value1, std::int32_t value2);
  std::shared_ptr<Api::ICondition> Build() const;

 private:
  std::shared_ptr<Api::IEquality> _equality;
  std::shared_ptr<Condition<std::int32_t>> _condition;
};

}  // namespace Oskavel::Common::Impl
