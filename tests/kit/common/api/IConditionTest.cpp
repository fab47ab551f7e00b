/*
 * Gives one hand-written condition to both ConditionResult and BuilderExtentions::When, and counts
 * how often it is asked.
 */
#include <gtest/gtest.h>

#include "kit/common/api/ICondition.h"
#include "kit/common/extentions/BuilderExtentions.h"
#include "kit/common/impl/ConditionBuilder.h"
#include "kit/common/impl/ConditionResult.h"

namespace {

using Oskavel::Common::Api::ICondition;

// A condition of the caller's own; the kit must ask it exactly once per decision.
class CountingCondition : public ICondition {
 public:
  explicit CountingCondition(bool answer) : _answer(answer) {}
  bool Check() const override {
    ++checks;
    return _answer;
  }
  // Mutable because Check is const yet has to count its calls.
  mutable int checks = 0;

 private:
  bool _answer;
};

TEST(IConditionTest, OwnConditionsAreCheckedOncePerDecision) {
  CountingCondition condition(true);
  int ran = 0;
  Oskavel::Common::Impl::ConditionResult().Result(
      condition, [&] { ++ran; }, nullptr);
  Oskavel::Common::Impl::ConditionBuilder builder;
  Oskavel::Common::Extentions::BuilderExtentions::When(builder, condition, [&](auto&) { ++ran; });
  // The answer is true, so each decision runs its action once; a repeated Check inside either one
  // would push checks past 2.
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(condition.checks, 2);
}

}  // namespace
