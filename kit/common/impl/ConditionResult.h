#pragma once
#include <functional>

#include "kit/common/impl/IConditionResult.h"

namespace Oskavel::Common::Impl {

// Checks the condition once and runs the matching branch; throws NullReferenceError
// when that branch is absent.
class ConditionResult : public IConditionResult {
 public:
  void Result(const Api::ICondition& condition, const std::function<void()>& isTrue,
              const std::function<void()>& isFalse) const override;
  void Result(const Api::ICondition& condition, Api::ICommand* isTrue, Api::ICommand* isFalse) const override;
};

}  // namespace Oskavel::Common::Impl
