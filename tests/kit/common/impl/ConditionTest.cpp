/*
 * Checks that a condition evaluates its current operator and operands at each call instead of
 * keeping an earlier answer, and that it cannot be built without a comparer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "kit/common/impl/Condition.h"
#include "kit/common/impl/EqualityComparer.h"

namespace {

using Oskavel::Common::Api::EqualityOperator;
using Oskavel::Common::Impl::Condition;
using Oskavel::Common::Impl::EqualityComparer;

TEST(ConditionTest, ComparesTheValuesSetAtTheMomentOfEachCheck) {
  Condition<std::string> condition(std::make_shared<EqualityComparer>());
  EXPECT_TRUE(condition.Check());  // starts as Equal over two empty values

  condition.SetType(EqualityOperator::GreaterThan);
  condition.SetValue1("b");
  condition.SetValue2("a");
  EXPECT_TRUE(condition.Check());
  // Only the second operand changes here: "b" > "c" is false, so the same object must turn from
  // true to false.
  condition.SetValue2("c");
  EXPECT_FALSE(condition.Check());
}

TEST(ConditionTest, RefusesToBeBuiltWithoutAnEquality) { EXPECT_THROW(Condition<int>(nullptr), std::invalid_argument); }

}  // namespace
