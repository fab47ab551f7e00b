/*
 * Follows a builder that records its steps through BuilderExtentions::When, so the built string
 * shows which branches ran and in what order. The choice comes from a plain bool or from a
 * condition object, and each callback receives the builder itself. A missing callback matters only
 * if its branch is chosen.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/common/NullReferenceError.h"
#include "kit/common/extentions/BuilderExtentions.h"
#include "kit/common/impl/ConditionBuilder.h"

namespace {

using Oskavel::Common::NullReferenceError;
using Oskavel::Common::Api::EqualityOperator;
using Oskavel::Common::Extentions::BuilderExtentions;
using Oskavel::Common::Impl::ConditionBuilder;

// Then appends one character and returns the same builder, so calls can be chained after When.
class TraceBuilder : public Oskavel::Common::Api::IBuilder<std::string> {
 public:
  std::string Build() override { return trace; }
  TraceBuilder& Then(char step) {
    trace += step;
    return *this;
  }
  std::string trace;
};

TEST(BuilderExtentionsTest, TakesTheBranchTheConditionChoosesAndStaysInTheChain) {
  TraceBuilder builder;
  BuilderExtentions::When(
      builder, true, [](TraceBuilder& b) { b.Then('t'); }, [](TraceBuilder& b) { b.Then('f'); })
      .Then('.');
  BuilderExtentions::When(
      builder, false, [](TraceBuilder& b) { b.Then('t'); }, [](TraceBuilder& b) { b.Then('f'); })
      .Then('.');
  BuilderExtentions::When(builder, false, [](TraceBuilder& b) { b.Then('t'); }).Then('.');
  // The three calls add "t.", "f." and ".": the last has no else branch, so only the chained dot
  // is left.
  EXPECT_EQ(builder.Build(), "t.f..");
}

TEST(BuilderExtentionsTest, ChecksAConditionObjectToChooseTheBranch) {
  ConditionBuilder rule;
  // 10 >= 3 holds, so the first When below adds 't'.
  const auto isBig = rule.WithEquality(EqualityOperator::GreaterThanOrEqual, 10, 3).Build();
  TraceBuilder builder;
  BuilderExtentions::When(
      builder, *isBig, [](TraceBuilder& b) { b.Then('t'); }, [](TraceBuilder& b) { b.Then('f'); });
  // Alters the condition isBig already points to. 1 >= 3 is false, so the same object now leads to
  // 'f'.
  rule.WithEquality(EqualityOperator::GreaterThanOrEqual, 1, 3);
  BuilderExtentions::When(
      builder, *isBig, [](TraceBuilder& b) { b.Then('t'); }, [](TraceBuilder& b) { b.Then('f'); });
  EXPECT_EQ(builder.Build(), "tf");
}

TEST(BuilderExtentionsTest, MissingThenFailsOnlyWhenItMustBeCalled) {
  TraceBuilder builder;
  EXPECT_THROW(BuilderExtentions::When(builder, true, nullptr), NullReferenceError);
  // The condition is false, so the null first callback is never called and the else branch runs.
  BuilderExtentions::When(builder, false, nullptr, [](TraceBuilder& b) { b.Then('f'); });
  EXPECT_EQ(builder.Build(), "f");
}

}  // namespace
