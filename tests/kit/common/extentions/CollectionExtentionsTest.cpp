/*
 * Tests random picking and popping on several kinds of collection. Repeated draws show that each
 * position can be reached, and a fresh list per round shows exactly which element a pop removes.
 * Empty collections must raise std::out_of_range, with or without a generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <forward_list>
#include <list>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/common/extentions/CollectionExtentions.h"

namespace {

using Oskavel::Common::Extentions::CollectionExtentions;

// Gathers the distinct results of 300 draws. If four elements are equally likely, the chance of
// missing one is about 0.75 to the power 300 for each, so a complete set is practically certain.
template <class Pick>
std::set<int> PickMany(Pick pick) {
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(pick());
  return seen;
}

TEST(CollectionExtentionsTest, RandomElementReachesEveryPositionOfEveryKindOfCollection) {
  const std::set<int> all{10, 20, 30, 40};
  const std::vector<int> list{10, 20, 30, 40};
  const std::array<int, 4> array{10, 20, 30, 40};
  const int plain[] = {10, 20, 30, 40};
  const std::forward_list<int> sequence{10, 20, 30, 40};
  // A fixed seed gives the same number sequence on each run, unlike the last check below, which
  // passes no generator.
  std::mt19937 generator(7);

  EXPECT_EQ(PickMany([&] { return CollectionExtentions::GetRandomElement(list, generator); }), all);
  EXPECT_EQ(PickMany([&] { return CollectionExtentions::GetRandomElement(array, generator); }), all);
  EXPECT_EQ(PickMany([&] { return CollectionExtentions::GetRandomElement(plain, generator); }), all);
  // A forward_list has no size() and no random access, so the pick cannot rely on either.
  EXPECT_EQ(PickMany([&] { return CollectionExtentions::GetRandomElement(sequence, generator); }), all);
  EXPECT_EQ(PickMany([&] { return CollectionExtentions::GetRandomElement(list); }), all);
}

TEST(CollectionExtentionsTest, EmptyCollectionsHaveNothingToPick) {
  std::vector<std::string> empty;
  std::mt19937 generator(1);
  EXPECT_THROW(CollectionExtentions::GetRandomElement(empty), std::out_of_range);
  EXPECT_THROW(CollectionExtentions::GetRandomElement(std::forward_list<int>{}, generator), std::out_of_range);
  EXPECT_THROW(CollectionExtentions::PopRandomElement(empty), std::out_of_range);
  EXPECT_THROW(CollectionExtentions::PopRandomElement(empty, generator), std::out_of_range);
}

TEST(CollectionExtentionsTest, PopFromOneElementListEmptiesIt) {
  std::vector<std::string> list{"pillow"};
  EXPECT_EQ(CollectionExtentions::PopRandomElement(list), "pillow");
  EXPECT_TRUE(list.empty());
}

// Removal goes by equality: whichever position was picked, the first equal element goes.
TEST(CollectionExtentionsTest, PopRemovesTheFirstElementEqualToThePick) {
  std::mt19937 generator(3);
  std::set<int> popped;
  for (int i = 0; i < 100; ++i) {
    // Rebuilt each round because the pop changes it. The value 5 stands at positions 0 and 2; if
    // the second is picked, the first still goes and 7, 5, 9 remain.
    std::list<int> list{5, 7, 5, 9};
    const int picked = CollectionExtentions::PopRandomElement(list, generator);
    popped.insert(picked);
    std::list<int> expected{5, 7, 5, 9};
    expected.erase(std::find(expected.begin(), expected.end(), picked));
    EXPECT_EQ(list, expected) << "picked " << picked;
  }
  // Shows that the loop met each distinct value, so the removal check covered both the duplicate
  // and the single elements.
  EXPECT_EQ(popped, (std::set<int>{5, 7, 9}));
}

}  // namespace
