/*
 * Pins each operator name to its stored number, so that renaming or renumbering a member fails
 * here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "kit/common/api/BitwiseOperator.h"

namespace {

using Oskavel::Common::Api::BitwiseOperator;

// Stored rules keep operators as numbers and names; both must stay put.
TEST(BitwiseOperatorTest, KeepsItsStoredNumbersAndNames) {
  struct Case {
    std::string_view name;
    std::int32_t value;
  };
  const Case cases[] = {{"Not", 0}, {"Or", 1}, {"And", 2}, {"Xor", 3}};
  for (const auto& c : cases) {
    const auto parsed = platform::EnumFromName<BitwiseOperator>(c.name);
    ASSERT_TRUE(parsed.has_value()) << c.name;
    EXPECT_EQ(static_cast<std::int32_t>(*parsed), c.value) << c.name;
  }
  // The loop cannot notice an added member; comparing the counts does, so a new operator needs a
  // row in the table.
  EXPECT_EQ(platform::EnumMembersOf<BitwiseOperator>().size(), std::size(cases));
}

}  // namespace
