/*
 * Checks that enums declared through a macro can be listed, named and looked up by text, partly at
 * compile time.
 */
#include "platform/reflect/EnumMembers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace sample {
enum class Flags : std::uint8_t { None = 0, A = 1, B = 2, C = 128 };
PLATFORM_ENUM_MEMBERS(Flags, None, A, B, C)
enum class Side { TOP, BOTTOM };
PLATFORM_ENUM_MEMBERS(Side, TOP, BOTTOM)
}  // namespace sample

TEST(EnumMembersTest, ListsMembersInDeclarationOrderWithNames) {
  constexpr auto members = platform::EnumMembersOf<sample::Flags>();
  static_assert(members.size() == 4);
  // Index 3 is a position in the list, not a value: C comes fourth and has the value 128.
  EXPECT_EQ(members[3].name, "C");
  EXPECT_EQ(static_cast<int>(members[3].value), 128);
  EXPECT_EQ(platform::EnumFromName<sample::Side>("BOTTOM"), sample::Side::BOTTOM);
  EXPECT_FALSE(platform::EnumFromName<sample::Side>("LEFT").has_value());
  EXPECT_EQ(platform::EnumName(sample::Side::TOP), "TOP");
  static_assert(!platform::DeclaredEnum<int>);
}
