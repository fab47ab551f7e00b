/*
 * Sends a false condition and two counting commands through ConditionResult, then reads the
 * counters to see which command ran.
 */
#include <gtest/gtest.h>

#include "kit/common/api/ICommand.h"
#include "kit/common/impl/ConditionBuilder.h"
#include "kit/common/impl/ConditionResult.h"

namespace {

using Oskavel::Common::Api::EqualityOperator;
using Oskavel::Common::Api::ICommand;

class CountingCommand : public ICommand {
 public:
  void Execute() override { ++executed; }
  void Undo() override { ++undone; }
  int executed = 0;
  int undone = 0;
};

// Choosing a branch runs it; it never undoes the other one.
TEST(ICommandTest, ChosenCommandIsExecutedAndNothingIsUndone) {
  CountingCommand onTrue, onFalse;
  Oskavel::Common::Impl::ConditionBuilder builder;
  // 1 equals 2 is false, so onFalse is the command due to run.
  const auto condition = builder.WithEquality(EqualityOperator::Equal, 1, 2).Build();
  Oskavel::Common::Impl::ConditionResult().Result(*condition, &onTrue, &onFalse);
  EXPECT_EQ(onFalse.executed, 1);
  EXPECT_EQ(onTrue.executed, 0);
  // The counters only grow, so a zero sum proves that neither command was undone.
  EXPECT_EQ(onTrue.undone + onFalse.undone, 0);
}

}  // namespace
