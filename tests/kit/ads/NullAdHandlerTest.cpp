/*
 * Drives NullAdHandler through a table of calls and compares the callbacks that ran with the
 * expected ones. Each callback writes a word to a shared list, while a recorder subscribed to the
 * handler's events shows that none were raised.
 */
#include "kit/ads/NullAdHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/kit/ads/AllEvents.h"

namespace {

using Oskavel::Ads::Api::NullAdHandler;
using Oskavel::Common::NotificationCallback;
using Strings = std::vector<std::string>;

TEST(NullAdHandlerTest, AnswersShowRequestsAtOnceAndRaisesNoEvent) {
  Strings heard;
  auto note = [&](const char* text) {
    // Only the pointer is captured, which works because the texts passed in are string literals
    // that live as long as the program.
    return NotificationCallback::Function([&heard, text] { heard.push_back(text); });
  };
  struct Row {
    const char* what;
    std::function<void(NullAdHandler&)> call;
    Strings expected;
  };
  // Show requests answer "closed" and then "failed", with or without a tag. The reward callback
  // never runs, and a null callback is skipped without stopping the other.
  const Row rows[] = {
      {"interstitial",
       [&](NullAdHandler& h) { h.ShowInterstitialAd(note("closed"), note("failed")); },
       {"closed", "failed"}},
      {"tagged interstitial",
       [&](NullAdHandler& h) { h.ShowInterstitialAd("menu", note("closed"), note("failed")); },
       {"closed", "failed"}},
      {"interstitial without onFailed",
       [&](NullAdHandler& h) { h.ShowInterstitialAd(note("closed"), nullptr); },
       {"closed"}},
      {"rewarded video with an empty tag",
       [&](NullAdHandler& h) { h.ShowRewardedVideoAd("", note("succes"), note("closed"), note("failed")); },
       {"closed", "failed"}},
      {"untagged rewarded video",
       [&](NullAdHandler& h) { h.ShowRewardedVideoAd(note("succes"), note("closed"), note("failed")); },
       {"closed", "failed"}},
      {"tagged rewarded video",
       [&](NullAdHandler& h) { h.ShowRewardedVideoAd("shop", nullptr, note("closed"), nullptr); },
       {"closed"}},
      {"no callbacks at all", [&](NullAdHandler& h) { h.ShowRewardedVideoAd("shop", nullptr, nullptr, nullptr); }, {}},
      {"banners and preloads",
       [&](NullAdHandler& h) {
         h.ShowBannerAd();
         h.HideBannerAd();
         h.PreloadInterstitialAd();
         h.PreloadRewardedVideoAd();
       },
       {}},
  };
  NullAdHandler handler;
  // One recorder serves all rows; Take empties it after each, so a stray event is reported under
  // the row that caused it.
  ads_test::AllEvents events(handler);
  for (const auto& row : rows) {
    // Without this the answers of earlier rows would count against the next one.
    heard.clear();
    row.call(handler);
    EXPECT_EQ(heard, row.expected) << row.what;
    EXPECT_EQ(events.Take(), Strings{}) << row.what;
  }
  EXPECT_EQ(handler.Identifier(), "Null");
}

}  // namespace
