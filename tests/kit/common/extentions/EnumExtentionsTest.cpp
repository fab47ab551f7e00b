/*
 * Exercises EnumExtentions on small sample enumerations: counting and listing members, testing,
 * adding and removing flags, and drawing random members. The samples differ in width, sign and
 * member count to reach the edges. Questions about flags answer false for a value beyond 32 bits,
 * while Add and Remove throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/common/extentions/EnumExtentions.h"

namespace enumext_sample {
// None is zero and the others are single bits, so operator| can form values that name no member,
// such as A | C = 5.
enum class Toy : std::int32_t { None = 0, A = 1, B = 2, C = 4 };
PLATFORM_ENUM_MEMBERS(Toy, None, A, B, C)
constexpr Toy operator|(Toy x, Toy y) { return static_cast<Toy>(static_cast<int>(x) | static_cast<int>(y)); }

// One byte wide and not starting at 0; it serves as a foreign argument and as a type too narrow
// for some results.
enum class Mood : std::uint8_t { Calm = 7, Silly = 9 };
PLATFORM_ENUM_MEMBERS(Mood, Calm, Silly)

enum class Signed : std::int32_t { Last = -1, First = 1 };
// Last is declared first but has the larger unsigned value, so declaration order and sorted order
// differ.
PLATFORM_ENUM_MEMBERS(Signed, Last, First)

enum class Nothing : std::int32_t {};
// Has no members, for a count of 0 and a draw that must fail.
PLATFORM_ENUM_MEMBERS(Nothing)

enum class Wide : std::int64_t { Small = 1, Huge = std::int64_t{1} << 40 };
// Huge sets bit 40, outside the 32 bits in which flags are read.
PLATFORM_ENUM_MEMBERS(Wide, Small, Huge)
}  // namespace enumext_sample

namespace {

using namespace enumext_sample;
using Oskavel::Common::Extentions::EnumExtentions;

// Copies a range into a vector, keeping its order, so that it can be compared with an expected
// list.
template <class R>
std::vector<std::ranges::range_value_t<R>> Walk(R&& range) {
  return {std::ranges::begin(range), std::ranges::end(range)};
}

TEST(EnumExtentionsTest, CountsMembersWhateverValueItIsAskedOn) {
  EXPECT_EQ(EnumExtentions::Count<Toy>(Toy::C), 4);
  // The template argument names the enumeration to count; the value passed may belong to another
  // one and does not affect the result.
  EXPECT_EQ(EnumExtentions::Count<Toy>(Mood::Silly), 4);
  EXPECT_EQ(EnumExtentions::Count<Nothing>(Toy::A), 0);
}

TEST(EnumExtentionsTest, ListsAllItemsInAscendingUnsignedOrder) {
  EXPECT_EQ(Walk(EnumExtentions::GetAllItems<Toy>(Mood::Calm)), (std::vector{Toy::None, Toy::A, Toy::B, Toy::C}));
  // Read as unsigned, -1 is the largest value, so First (1) comes before Last (-1).
  EXPECT_EQ(Walk(EnumExtentions::GetAllItems<Signed>(Toy::A)), (std::vector{Signed::First, Signed::Last}));
  EXPECT_EQ(Walk(EnumExtentions::GetAllItems<Signed>()), (std::vector{Signed::First, Signed::Last}));
}

TEST(EnumExtentionsTest, SelectsTheMembersWithinAValueIncludingZero) {
  // A | C is 5. A and C lie wholly within it, B (2) does not, and None has no bits that could be
  // missing.
  EXPECT_EQ(Walk(EnumExtentions::GetAllSelectedItems<Toy>(Toy::A | Toy::C)), (std::vector{Toy::None, Toy::A, Toy::C}));
  EXPECT_EQ(Walk(EnumExtentions::GetAllSelectedItems<Toy>(Toy::None)), (std::vector{Toy::None}));
}

TEST(EnumExtentionsTest, TestsFlagsWithinAValue) {
  // The answers are computed while the table is built, so the text in what is the only clue to
  // which call failed.
  struct Case {
    const char* what;
    bool actual;
    bool expected;
  };
  const Case cases[] = {
      {"Contains(A|C, A)", EnumExtentions::Contains(Toy::A | Toy::C, Toy::A), true},
      {"Contains(A|C, B)", EnumExtentions::Contains(Toy::A | Toy::C, Toy::B), false},
      {"Contains(A|C, None)", EnumExtentions::Contains(Toy::A | Toy::C, Toy::None), true},
      {"Has(A|B, A|C)", EnumExtentions::Has(Toy::A | Toy::B, Toy::A | Toy::C), false},
      {"Has(A|B, A)", EnumExtentions::Has(Toy::A | Toy::B, Toy::A), true},
      {"Has(A|B|C, A|C)", EnumExtentions::Has(Toy::A | Toy::B | Toy::C, Toy::A | Toy::C), true},
      {"Is(A, A)", EnumExtentions::Is(Toy::A, Toy::A), true},
      {"Is(A|B, A)", EnumExtentions::Is(Toy::A | Toy::B, Toy::A), false},
      {"Is(Calm, 7)", EnumExtentions::Is(Mood::Calm, static_cast<Toy>(7)), true},
      // A value beyond 32 bits has no flag reading: the answer is false, never an error.
      {"Has(Huge, Small)", EnumExtentions::Has(Wide::Huge, Wide::Small), false},
      {"Is(Huge, Huge)", EnumExtentions::Is(Wide::Huge, Wide::Huge), false},
      {"Contains(Huge, Small)", EnumExtentions::Contains(Wide::Huge, Wide::Small), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(EnumExtentionsTest, AddsAndRemovesFlags) {
  EXPECT_EQ(EnumExtentions::Add(Toy::A, Toy::B), Toy::A | Toy::B);
  // Adding a flag already present changes nothing: 3 | 2 = 3. Removing an absent one below is just
  // as harmless: 2 & ~1 = 2.
  EXPECT_EQ(EnumExtentions::Add(Toy::A | Toy::B, Toy::B), Toy::A | Toy::B);
  EXPECT_EQ(EnumExtentions::Remove(Toy::A | Toy::B, Toy::A), Toy::B);
  EXPECT_EQ(EnumExtentions::Remove(Toy::B, Toy::A), Toy::B);
}

// The message names the enumeration; the cause stays attached for whoever wants it.
TEST(EnumExtentionsTest, AddAndRemoveReportValuesTheyCannotCombine) {
  // Returns the message only for an invalid_argument that carries a nested out_of_range. The other
  // returns are fixed texts that match no expected message, and an exception of another type
  // leaves the helper and fails the test.
  const auto failure = [](auto call) -> std::string {
    try {
      call();
    } catch (const std::invalid_argument& error) {
      try {
        std::rethrow_if_nested(error);
      } catch (const std::out_of_range&) {
        return error.what();
      }
      return "no cause attached";
    }
    return "no error";
  };
  EXPECT_EQ(failure([] { EnumExtentions::Add(Wide::Huge, Wide::Small); }),
            "Could not append value from enumerated type 'Wide'.");
  // Here the flag to remove is too wide, while the value it would be taken from fits.
  EXPECT_EQ(failure([] { EnumExtentions::Remove(Wide::Small, Wide::Huge); }),
            "Could not remove value from enumerated type 'Wide'.");
  // The two types differ, and the message names that of the second argument. 0x100 | 7 is 0x107,
  // more than the byte under Mood can hold.
  EXPECT_EQ(failure([] { EnumExtentions::Add(static_cast<Toy>(0x100), Mood::Calm); }),
            "Could not append value from enumerated type 'Mood'.");
}

TEST(EnumExtentionsTest, RandomValueReachesEveryMemberAndNothingElse) {
  std::mt19937 generator(42);
  std::set<Toy> seenSeeded, seenClock;
  // With four equally likely members, 200 draws miss a given one with a chance of about 0.75 to
  // the power 200, so both sets should be complete.
  for (int i = 0; i < 200; ++i) {
    seenSeeded.insert(EnumExtentions::RandomEnumValue<Toy>(Mood::Calm, generator));
    seenClock.insert(EnumExtentions::RandomEnumValue<Toy>(Mood::Calm));
  }
  const std::set<Toy> all{Toy::None, Toy::A, Toy::B, Toy::C};
  EXPECT_EQ(seenSeeded, all);
  EXPECT_EQ(seenClock, all);
  // An enumeration without members leaves nothing to draw, whatever value is passed.
  EXPECT_THROW(EnumExtentions::RandomEnumValue<Nothing>(Toy::A), std::out_of_range);
}

}  // namespace
