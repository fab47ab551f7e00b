/*
 * Builds conditions from chained WithEquality calls and checks their answers, including how a
 * later call affects a condition that has already been built.
 */
#include <gtest/gtest.h>

#include "kit/common/impl/ConditionBuilder.h"

namespace {

using Oskavel::Common::Api::EqualityOperator;
using Oskavel::Common::Impl::ConditionBuilder;

TEST(ConditionBuilderTest, BuildsAConditionFromOneChainOfCalls) {
  EXPECT_TRUE(ConditionBuilder().WithEquality(EqualityOperator::GreaterThan, 5, 3).Build()->Check());
  // The later call decides: 5 > 3 holds, but 5 equals 3 does not.
  EXPECT_FALSE(ConditionBuilder()
                   .WithEquality(EqualityOperator::GreaterThan, 5, 3)
                   .WithEquality(EqualityOperator::Equal, 5, 3)
                   .Build()
                   ->Check());
}

// Build hands out one shared condition, so later calls reach conditions built before.
TEST(ConditionBuilderTest, LaterWithEqualityChangesConditionsAlreadyBuilt) {
  ConditionBuilder builder;
  const auto first = builder.WithEquality(EqualityOperator::GreaterThan, 5, 3).Build();
  ASSERT_TRUE(first->Check());

  builder.WithEquality(EqualityOperator::LessThan, 5, 3);
  // 5 < 3 is false, so the condition held since before the change now answers differently.
  EXPECT_FALSE(first->Check());
  // Compares the pointers, so building again must return the same object.
  EXPECT_EQ(builder.Build(), first);
}

}  // namespace
