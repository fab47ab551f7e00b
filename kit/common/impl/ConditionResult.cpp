/*
 * Evaluates a condition, picks one of two branches and runs it, letting errors from either step
 * reach the caller. The branch not picked is never tested, so it may be empty or null.
 */
#include "kit/common/impl/ConditionResult.h"

#include <functional>

#include "kit/common/NullReferenceError.h"

namespace Oskavel::Common::Impl {

void ConditionResult::Result(const Api::ICondition& condition, const std::function<void()>& isTrue,
                             const std::function<void()>& isFalse) const {
  const bool holds = condition.Check();
  // Both operands are lvalues of one type, so the reference binds to the caller's function without
  // copying it.
  const std::function<void()>& chosen = holds ? isTrue : isFalse;
  if (!chosen) throw NullReferenceError(holds ? "no action for a true condition" : "no action for a false condition");
  chosen();
}

void ConditionResult::Result(const Api::ICondition& condition, Api::ICommand* isTrue, Api::ICommand* isFalse) const {
  const bool holds = condition.Check();
  // The pointer is only borrowed for this call; ownership stays with the caller.
  Api::ICommand* chosen = holds ? isTrue : isFalse;
  if (!chosen) throw NullReferenceError(holds ? "no command for a true condition" : "no command for a false condition");
  chosen->Execute();
}

}  // namespace Oskavel::Common::Impl
