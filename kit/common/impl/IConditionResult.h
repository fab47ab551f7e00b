#pragma once
#include <functional>

#include "kit/common/api/ICommand.h"
#include "kit/common/api/ICondition.h"

namespace Oskavel::Common::Impl {

// Runs one of two actions or commands, depending on a condition. Only the chosen one
// has to be present.
class IConditionResult {
 public:
  virtual ~IConditionResult() = default;

  virtual void Result(const Api::ICondition& condition, const std::function<void()>& isTrue,
                      const std::function<void()>& isFalse) const = 0;
  virtual void Result(const Api::ICondition& condition, Api::ICommand* isTrue, Api::ICommand* isFalse) const = 0;
};

}  // namespace Oskavel::Common::Impl
