/*
 * Runs a condition that holds through the result interface, once with a lambda and once with a
 * command pointer, and reads from one log that both ran, in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/common/api/ICommand.h"
#include "kit/common/impl/ConditionBuilder.h"
#include "kit/common/impl/ConditionResult.h"
#include "kit/common/impl/IConditionResult.h"

namespace {

using Oskavel::Common::Api::EqualityOperator;
using Oskavel::Common::Impl::IConditionResult;

// Leaves a "c" when executed, to tell it from the lambda's "a". It keeps only a reference, so the
// log must outlive it.
class Mark : public Oskavel::Common::Api::ICommand {
 public:
  explicit Mark(std::string& log) : _log(log) {}
  void Execute() override { _log += 'c'; }
  void Undo() override {}

 private:
  std::string& _log;
};

// Callers hold the interface; plain lambdas and command pointers must both find their overload.
TEST(IConditionResultTest, BothFormsAreReachableThroughTheInterface) {
  const std::unique_ptr<IConditionResult> result = std::make_unique<Oskavel::Common::Impl::ConditionResult>();
  Oskavel::Common::Impl::ConditionBuilder builder;
  // 1 and 2 differ, so the condition holds and the first action is the one to run; the null second
  // one is not needed.
  const auto holds = builder.WithEquality(EqualityOperator::NotEqual, 1, 2).Build();

  std::string log;
  Mark mark(log);
  result->Result(
      *holds, [&] { log += 'a'; }, nullptr);
  result->Result(*holds, &mark, nullptr);
  EXPECT_EQ(log, "ac");
}

}  // namespace
