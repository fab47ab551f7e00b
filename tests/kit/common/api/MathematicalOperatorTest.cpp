/*
 * Parses each operator from its stored name, compares its number, and finally compares the member
 * count with the table so that an unlisted member is noticed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "kit/common/api/MathematicalOperator.h"

namespace {

using Oskavel::Common::Api::MathematicalOperator;

// Stored rules keep operators as numbers and names; both must stay put.
TEST(MathematicalOperatorTest, KeepsItsStoredNumbersAndNames) {
  struct Case {
    std::string_view name;
    std::int32_t value;
  };
  const Case cases[] = {{"Add", 0}, {"Subtract", 1}, {"Multiply", 2}, {"Divide", 3}};
  for (const auto& c : cases) {
    const auto parsed = platform::EnumFromName<MathematicalOperator>(c.name);
    // Stops before the dereference below if the name is unknown.
    ASSERT_TRUE(parsed.has_value()) << c.name;
    EXPECT_EQ(static_cast<std::int32_t>(*parsed), c.value) << c.name;
  }
  EXPECT_EQ(platform::EnumMembersOf<MathematicalOperator>().size(), std::size(cases));
}

}  // namespace
