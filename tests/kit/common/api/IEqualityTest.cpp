/*
 * Tests the comparison templates of IEquality through a subclass that records what reaches its
 * virtual methods. The templates reduce two values to a std::weak_ordering and pass it on, so the
 * recorded order shows what they computed. Values that have no order must be rejected before a
 * virtual method is called.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "kit/common/api/IEquality.h"

namespace {

using Oskavel::Common::Api::EqualityOperator;
using Oskavel::Common::Api::IEquality;

// Remembers the order it was handed, so the tests see what the templates computed.
class RecordingEquality : public IEquality {
 public:
  // Empty until an override runs, which lets a test prove that none did. Mutable because the
  // overrides are const.
  mutable std::optional<std::weak_ordering> seen;
  mutable std::optional<EqualityOperator> seenType;

 protected:
  bool Record(std::weak_ordering order) const {
    seen = order;
    return true;
  }
  bool IsEqual(std::weak_ordering order) const override { return Record(order); }
  bool IsNotEqual(std::weak_ordering order) const override { return Record(order); }
  bool IsGreaterThan(std::weak_ordering order) const override { return Record(order); }
  bool IsLessThan(std::weak_ordering order) const override { return Record(order); }
  bool IsGreaterThanOrEqual(std::weak_ordering order) const override { return Record(order); }
  bool IsLessThanOrEqual(std::weak_ordering order) const override { return Record(order); }
  // Only this override sets seenType, so its value shows that Check arrived here with its operator
  // unchanged.
  bool Holds(EqualityOperator type, std::weak_ordering order) const override {
    seenType = type;
    return Record(order);
  }
};

TEST(IEqualityTest, HandsTheOrderOfTheFirstValueAgainstTheSecondToTheImplementation) {
  RecordingEquality equality;
  equality.LessThan(1, 2);
  EXPECT_EQ(equality.seen, std::weak_ordering::less);
  // Swapped operands would record less here, and greater for the 1 and 2 above.
  equality.GreaterThan(std::string("b"), std::string("a"));
  EXPECT_EQ(equality.seen, std::weak_ordering::greater);
  equality.Check(EqualityOperator::LessThanOrEqual, 2.5, 2.5);
  EXPECT_EQ(equality.seen, std::weak_ordering::equivalent);
  EXPECT_EQ(equality.seenType, EqualityOperator::LessThanOrEqual);
}

TEST(IEqualityTest, ValuesWithoutAnOrderCannotBeCompared) {
  RecordingEquality equality;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Comparing with NaN gives an unordered result, which weak_ordering cannot express. Even
  // NotEqual throws, although the built-in != would answer true.
  EXPECT_THROW(equality.Equal(nan, 1.0), std::invalid_argument);
  EXPECT_THROW(equality.Check(EqualityOperator::NotEqual, 1.0, nan), std::invalid_argument);
  EXPECT_FALSE(equality.seen.has_value());
}

}  // namespace
