/*
 * Turns words into numbers and checks that anything but a complete number within the given range
 * is refused with a message naming the argument, the range and the word. The parameter tables hold
 * one word per row with the expected value, where an empty optional means refusal. The throwing
 * forms are checked last.
 */
#include "platform/core/WordNumber.h"

#include <stdexcept>

#include <gtest/gtest.h>

using platform::WordNumber;

namespace {

struct WholeCase {
  const char* word;
  std::optional<long long> value;
};

class WholeWords : public ::testing::TestWithParam<WholeCase> {};

// Both limits are allowed: -5 and 1000 pass, -6 and 1001 do not. "1e3" is refused although it
// would equal 1000, and the row of 23 nines is too large for a long long.
TEST_P(WholeWords, OnlyTheWholeWordInRangeIsANumber) {
  std::string error;
  auto got = WordNumber::Whole(GetParam().word, -5, 1000, "n", &error);
  EXPECT_EQ(got, GetParam().value);
  if (!GetParam().value) {
    EXPECT_EQ(error, std::string("n: expected a whole number -5..1000, found '") + GetParam().word + "'");
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, WholeWords,
                         ::testing::Values(WholeCase{"0", 0}, WholeCase{"1000", 1000}, WholeCase{"-5", -5},
                                           WholeCase{"1001", {}}, WholeCase{"-6", {}}, WholeCase{"", {}},
                                           WholeCase{"12abc", {}}, WholeCase{"1e3", {}}, WholeCase{" 7", {}},
                                           WholeCase{"7 ", {}}, WholeCase{"+7", {}}, WholeCase{"3.0", {}},
                                           WholeCase{"99999999999999999999999", {}}));

struct RealCase {
  const char* word;
  std::optional<double> value;
};

class RealWords : public ::testing::TestWithParam<RealCase> {};

// Unlike whole numbers, an exponent is accepted here, so "1e1" is 10. "1e400" is beyond the
// largest double and counts as refused, not as infinity.
TEST_P(RealWords, FiniteAndInRange) {
  std::string error;
  EXPECT_EQ(WordNumber::Real(GetParam().word, 0, 100, "wait", &error), GetParam().value) << error;
}

INSTANTIATE_TEST_SUITE_P(Rows, RealWords,
                         ::testing::Values(RealCase{"0.5", 0.5}, RealCase{"100", 100.0}, RealCase{"1e1", 10.0},
                                           RealCase{"nan", {}}, RealCase{"inf", {}}, RealCase{"1e400", {}},
                                           RealCase{"-0.1", {}}, RealCase{"100.5", {}}, RealCase{"2s", {}},
                                           RealCase{"", {}}));

TEST(WordNumberThrow, CarriesTheSameMessage) {
  try {
    WordNumber::WholeOrThrow("1e9", 0, 10, "frames");
    // Reached only if nothing was thrown.
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "frames: expected a whole number 0..10, found '1e9'");
  }
  EXPECT_EQ(WordNumber::RealOrThrow("2.5", 0, 10, "wait"), 2.5);
}

}  // namespace
