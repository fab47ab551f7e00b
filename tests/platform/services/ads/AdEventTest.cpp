#include "platform/services/ads/AdEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/AdTestMode.h"
#include "platform/services/ads/InterstitialAd.h"

using platform::ads::AdRequest;
using platform::ads::AdTestMode;
using platform::ads::InterstitialAd;
using Entries = std::vector<std::string>;

namespace {

// Events are raised by the network only, so these go through an interstitial's loaded event.
class AdEventTest : public ::testing::Test {
 protected:
  void RaiseLoaded() {
    ad.LoadAd(AdRequest());
    ads.ResolveAndFlush();
    ad.Destroy();  // a fresh ad for the next raise keeps "loaded again" out of the way
  }
  void Note(const std::string& what) {
    std::lock_guard lock(mutex);
    calls.push_back(what);
  }

  std::mutex mutex;
  Entries calls;
  AdTestMode ads;
  InterstitialAd ad{"unit"};
};

TEST_F(AdEventTest, ListenersRunInOrderAndRemoveTakesOutOnlyItsOwn) {
  auto& loaded = ad.OnAdLoaded();
  auto a = loaded.Add([&] { Note("a"); });
  auto b = loaded.Add([&] { Note("b"); });
  loaded.Add([&] { Note("c"); });
  EXPECT_NE(a, b);
  EXPECT_TRUE(loaded.Remove(b));
  EXPECT_FALSE(loaded.Remove(b));
  EXPECT_EQ(loaded.Count(), 2u);
  EXPECT_EQ(loaded.Add({}), 0u);  // an empty listener is not added
  RaiseLoaded();
  EXPECT_EQ(calls, (Entries{"a", "c"}));
}

TEST_F(AdEventTest, AListenerMayRemoveItselfAndOthersWhileBeingCalled) {
  auto& loaded = ad.OnAdLoaded();
  platform::ads::AdEvent<>::Token self = 0, later = 0;
  self = loaded.Add([&] {
    Note("self");
    loaded.Remove(self);   // no deadlock on the network's own thread
    loaded.Remove(later);  // not called in this raise either
  });
  later = loaded.Add([&] { Note("later"); });
  ad.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  EXPECT_EQ(calls, (Entries{"self"}));
  EXPECT_EQ(loaded.Count(), 0u);
}

TEST_F(AdEventTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  auto& loaded = ad.OnAdLoaded();
  loaded.Add([] { throw std::runtime_error("boom"); });
  loaded.Add([&] { Note("after"); });
  auto mark = platform::Log::Mark();
  RaiseLoaded();
  EXPECT_EQ(calls, (Entries{"after"}));
  bool logged = false;
  for (const auto& line : platform::Log::LinesSince(mark))
    logged = logged || line == "Ads: an ad event listener failed: boom";
  EXPECT_TRUE(logged);
}

}  // namespace
