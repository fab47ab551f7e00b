/*
 * Checks the comparer in two ways: through Check with a numeric operator, and through the named
 * comparisons with strings and floating-point values. The table feeds raw integers, so it also
 * fixes the number behind each operator and the fallback for numbers that name none.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kit/common/impl/EqualityComparer.h"

namespace {

using Oskavel::Common::Api::EqualityOperator;
using Oskavel::Common::Impl::EqualityComparer;

EqualityOperator Op(std::int32_t value) { return static_cast<EqualityOperator>(value); }

TEST(EqualityComparerTest, CheckDispatchesOnTheOperatorValue) {
  struct Case {
    std::int32_t type;
    int value1;
    int value2;
    bool expected;
  };
  // The row 2, -1, 0 expects false because -1 > 0 fails for signed numbers; compared as unsigned,
  // -1 would be the largest value and the answer true.
  const Case cases[] = {
      {0, 3, 3, true},  {0, 3, 4, false},                      // Equal
      {1, 3, 4, true},  {1, 3, 3, false},                      // NotEqual
      {2, 5, 3, true},  {2, 3, 3, false},  {2, -1, 0, false},  // GreaterThan
      {3, 3, 5, true},  {3, 3, 3, false},                      // LessThan
      {4, 3, 3, true},  {4, 2, 3, false},                      // GreaterThanOrEqual
      {5, 3, 3, true},  {5, 4, 3, false},                      // LessThanOrEqual
      {7, 3, 3, true},  {7, 3, 4, false},                      // unknown values fall back to Equal
      {-1, 3, 3, true}, {-1, 5, 3, false},
  };
  const EqualityComparer comparer;
  for (const auto& c : cases)
    EXPECT_EQ(comparer.Check(Op(c.type), c.value1, c.value2), c.expected)
        << "type " << c.type << ": " << c.value1 << " vs " << c.value2;
}

TEST(EqualityComparerTest, NamedComparisonsWorkOnAnyOrderedType) {
  const EqualityComparer comparer;
  EXPECT_TRUE(comparer.LessThan(std::string("apple"), std::string("banana")));
  EXPECT_TRUE(comparer.GreaterThanOrEqual(2.5, 2.5));
  // Zeros of either sign compare equal under IEEE rules, so a comparison of the bits would fail
  // here.
  EXPECT_FALSE(comparer.NotEqual(-0.0, 0.0));
  EXPECT_TRUE(comparer.LessThanOrEqual(INT32_MIN, INT32_MAX));
}

}  // namespace
