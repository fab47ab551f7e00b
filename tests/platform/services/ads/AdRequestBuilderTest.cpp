/*
 * Checks that the builder carries its options into the finished request, that an unused builder
 * gives a request equal to a default one, and how it treats repeated or impossible input. Options
 * are chained on a temporary builder and Build hands back the request, which is then read through
 * its getters.
 */
#include "platform/services/ads/AdRequestBuilder.h"

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"

using namespace std::chrono;
using platform::ads::AdGender;
using platform::ads::AdRequest;
using platform::ads::AdRequestBuilder;

namespace {

TEST(AdRequestBuilderTest, CarriesEveryOption) {
  AdRequest r = AdRequestBuilder()
                    .AddTestDevice("SIMULATOR")
                    .AddTestDevice("0123456789ABCDEF0123456789ABCDEF")
                    .AddKeyword("game")
                    .SetGender(AdGender::Male)
                    .SetBirthday(year(1985) / January / 1)
                    .TagForChildDirectedTreatment(false)
                    .AddExtra("color_bg", "9B30FF")
                    .Build();
  // Both devices are kept, in the order they were added.
  EXPECT_EQ(r.TestDevices(), (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
  EXPECT_TRUE(r.WantsTestAds());
  EXPECT_EQ(r.Keywords(), (std::vector<std::string>{"game"}));
  EXPECT_EQ(r.Gender(), AdGender::Male);
  EXPECT_EQ(r.Birthday(), year(1985) / January / 1);
  ASSERT_TRUE(r.ChildDirected().has_value());  // tagged false is not the same as untagged
  EXPECT_FALSE(*r.ChildDirected());
  EXPECT_EQ(r.Extras(), (std::map<std::string, std::string>{{"color_bg", "9B30FF"}}));
  EXPECT_FALSE(r.IsEmpty());
}

TEST(AdRequestBuilderTest, EmptyBuilderMakesTheEmptyRequest) {
  AdRequest r = AdRequestBuilder().Build();
  EXPECT_TRUE(r.IsEmpty());
  // Requests compare by value, so one built from nothing equals a default one.
  EXPECT_EQ(r, AdRequest());
  EXPECT_FALSE(r.ChildDirected().has_value());
  EXPECT_FALSE(r.Birthday().has_value());
  EXPECT_EQ(r.Gender(), AdGender::Unknown);
  EXPECT_FALSE(r.WantsTestAds());
}

// A repeated keyword is kept once, while a repeated extra key takes the last value. February 30
// can be written as a date but does not exist, so the birthday stays unset.
TEST(AdRequestBuilderTest, RepeatsCollapseAndAnImpossibleBirthdayIsLeftOut) {
  auto mark = platform::Log::Mark();
  AdRequest r = AdRequestBuilder()
                    .AddKeyword("game")
                    .AddKeyword("game")
                    .AddExtra("k", "1")
                    .AddExtra("k", "2")
                    .SetBirthday(year(2001) / February / 30)
                    .Build();
  EXPECT_EQ(r.Keywords().size(), 1u);
  EXPECT_EQ(r.Extras().at("k"), "2");
  EXPECT_FALSE(r.Birthday().has_value());
  // The one line is for the dropped birthday; the repeats are not logged.
  EXPECT_EQ(platform::Log::LinesSince(mark).size(), 1u);
}

}  // namespace
