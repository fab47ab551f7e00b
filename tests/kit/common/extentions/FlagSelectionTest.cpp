/*
 * Walks FlagSelection, a range over the members of one enumeration that lie within a value of the
 * same or another enumeration. The value is read when a walk begins, not when the range is made,
 * so a value that does not fit fails in begin().
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "kit/common/extentions/FlagSelection.h"

namespace flagselection_sample {
// Purple is Red | Blue, so a value of 3 contains a combined member as well as its parts.
enum class Paint : std::int32_t { None = 0, Red = 1, Blue = 2, Glitter = 4, Purple = 3 };
PLATFORM_ENUM_MEMBERS(Paint, None, Red, Blue, Glitter, Purple)
enum class Huge : std::int64_t { Zero = 0, Far = std::int64_t{1} << 40 };
PLATFORM_ENUM_MEMBERS(Huge, Zero, Far)
}  // namespace flagselection_sample

namespace {

using namespace flagselection_sample;
using Oskavel::Common::Extentions::FlagSelection;

template <class R>
std::vector<Paint> Walk(const R& range) {
  return {std::ranges::begin(range), std::ranges::end(range)};
}

TEST(FlagSelectionTest, SelectsMembersWithinTheValueInOrder) {
  static_assert(std::ranges::forward_range<const FlagSelection<Paint, Paint>>);
  // begin and end share one type, as the iterator pair constructor of std::vector in Walk
  // requires.
  static_assert(std::ranges::common_range<FlagSelection<Paint, Paint>>);
  // Purple is 3: 0, 1, 2 and 3 lie within it, but Glitter (4) does not. Purple comes last in the
  // result because 3 is the largest.
  EXPECT_EQ(Walk(FlagSelection<Paint, Paint>(Paint::Purple)),
            (std::vector{Paint::None, Paint::Red, Paint::Blue, Paint::Purple}));
  EXPECT_EQ(Walk(FlagSelection<Paint, Paint>(Paint::None)), (std::vector{Paint::None}));
}

TEST(FlagSelectionTest, EachWalkStartsAfreshAndRunsOnItsOwn) {
  const FlagSelection<Paint, Paint> selection(Paint::Purple);
  auto first = selection.begin();
  ++first;
  ++first;
  auto second = selection.begin();
  // first has moved two steps, from None past Red to Blue, while second still stands at the start,
  // so iterators share no position.
  EXPECT_EQ(*first, Paint::Blue);
  EXPECT_EQ(*second, Paint::None);
  EXPECT_EQ(Walk(selection).size(), 4u);
}

TEST(FlagSelectionTest, ReadsTheValueOnlyWhenAWalkStarts) {
  const FlagSelection<Paint, Huge> selection(Huge::Far);  // nothing read yet
  // Far sets bit 40, so reading it as a 32-bit value fails here.
  EXPECT_THROW(selection.begin(), std::out_of_range);
  // A member beyond 32 bits can never lie within a 32-bit value.
  std::vector<Huge> within;
  // The first type supplies the members and the second the value, so this tests the members of
  // Huge against 3.
  for (const Huge h : FlagSelection<Huge, Paint>(Paint::Purple)) within.push_back(h);
  EXPECT_EQ(within, (std::vector{Huge::Zero}));
}

}  // namespace
