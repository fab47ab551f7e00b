/*
 * Looks each operator up by its stored name and compares its number, then checks the member count
 * against the table, so a member added without a row here fails too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "kit/common/api/EqualityOperator.h"

namespace {

using Oskavel::Common::Api::EqualityOperator;

// Stored rules keep operators as numbers and names; both must stay put.
TEST(EqualityOperatorTest, KeepsItsStoredNumbersAndNames) {
  struct Case {
    std::string_view name;
    std::int32_t value;
  };
  const Case cases[] = {{"Equal", 0},    {"NotEqual", 1},           {"GreaterThan", 2},
                        {"LessThan", 3}, {"GreaterThanOrEqual", 4}, {"LessThanOrEqual", 5}};
  for (const auto& c : cases) {
    const auto parsed = platform::EnumFromName<EqualityOperator>(c.name);
    // ASSERT ends the test on an unknown name, because the next line dereferences the optional.
    ASSERT_TRUE(parsed.has_value()) << c.name;
    EXPECT_EQ(static_cast<std::int32_t>(*parsed), c.value) << c.name;
  }
  EXPECT_EQ(platform::EnumMembersOf<EqualityOperator>().size(), std::size(cases));
}

}  // namespace
