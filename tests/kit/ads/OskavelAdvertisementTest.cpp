/*
 * Shows that OskavelAdvertisement hands calls to the handler it was built with, keeping the tag
 * and the callbacks unchanged. A spy handler takes the place of the real one and writes down what
 * arrives; the table compares that with what was passed in. The last test covers construction
 * without a handler.
 */
#include "kit/ads/OskavelAdvertisement.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/ads/NullAdHandler.h"
#include "kit/common/ArgumentNullError.h"

namespace {

using Oskavel::Ads::Api::IAdHandler;
using Oskavel::Ads::Api::NullAdHandler;
using Oskavel::Ads::Api::OskavelAdvertisement;
using Oskavel::Common::NotificationCallback;
using Strings = std::vector<std::string>;
using Callbacks = std::vector<NotificationCallback>;

// Notes each call, a tagged one with its tag in quotes (so an empty tag is told apart
// from none), and keeps the callbacks it was given.
class SpyAdHandler : public NullAdHandler {
 public:
  // Overrides both forms of each show call, so the text noted tells which overload the
  // advertisement object picked.
  void ShowInterstitialAd(const NotificationCallback& c, const NotificationCallback& f) override {
    Note("ShowInterstitialAd()", {c, f});
  }
  void ShowInterstitialAd(const std::string& tag, const NotificationCallback& c,
                          const NotificationCallback& f) override {
    // An empty tag gives ShowInterstitialAd("") with the quotes, whereas the untagged form gives
    // ShowInterstitialAd().
    Note("ShowInterstitialAd(\"" + tag + "\")", {c, f});
  }
  void ShowRewardedVideoAd(const NotificationCallback& s, const NotificationCallback& c,
                           const NotificationCallback& f) override {
    Note("ShowRewardedVideoAd()", {s, c, f});
  }
  void ShowRewardedVideoAd(const std::string& tag, const NotificationCallback& s, const NotificationCallback& c,
                           const NotificationCallback& f) override {
    Note("ShowRewardedVideoAd(\"" + tag + "\")", {s, c, f});
  }
  void ShowBannerAd() override { Note("ShowBannerAd()", {}); }
  void HideBannerAd() override { Note("HideBannerAd()", {}); }
  void PreloadInterstitialAd() override { Note("PreloadInterstitialAd()", {}); }
  void PreloadRewardedVideoAd() override { Note("PreloadRewardedVideoAd()", {}); }

  Strings calls;
  Callbacks received;

 private:
  // Calls accumulate but callbacks are replaced, so received belongs to the latest call; a call
  // without callbacks leaves it empty.
  void Note(const std::string& call, Callbacks callbacks) {
    calls.push_back(call);
    received = std::move(callbacks);
  }
};

TEST(OskavelAdvertisementTest, PassesEveryCallThroughWithItsTagAndCallbacks) {
  auto spy = std::make_shared<SpyAdHandler>();
  OskavelAdvertisement ads(spy);
  // Three separately made callbacks, so the comparison has distinct objects to tell their
  // positions apart.
  const auto a = NotificationCallback::Function([] {});
  const auto b = NotificationCallback::Function([] {});
  const auto c = NotificationCallback::Function([] {});
  struct Row {
    std::function<void(OskavelAdvertisement&)> call;
    std::string expected;
    Callbacks callbacks;
  };
  // Unlike the single network handler, this layer keeps an empty tag as a tag: "" must reach the
  // tagged overload. Null callbacks are passed on too, in their places, and not dropped from the
  // list.
  const Row rows[] = {
      {[&](auto& x) { x.ShowInterstitialAd(a, b); }, "ShowInterstitialAd()", {a, b}},
      {[&](auto& x) { x.ShowInterstitialAd("menu", a, b); }, R"(ShowInterstitialAd("menu"))", {a, b}},
      {[&](auto& x) { x.ShowInterstitialAd("", a, b); }, R"(ShowInterstitialAd(""))", {a, b}},
      {[&](auto& x) { x.ShowRewardedVideoAd(a, b, c); }, "ShowRewardedVideoAd()", {a, b, c}},
      {[&](auto& x) { x.ShowRewardedVideoAd("shop", a, b, c); }, R"(ShowRewardedVideoAd("shop"))", {a, b, c}},
      {[&](auto& x) { x.ShowRewardedVideoAd("", a, b, c); }, R"(ShowRewardedVideoAd(""))", {a, b, c}},
      {[&](auto& x) { x.ShowRewardedVideoAd("shop", nullptr, nullptr, nullptr); },
       R"(ShowRewardedVideoAd("shop"))",
       {nullptr, nullptr, nullptr}},
      {[&](auto& x) { x.ShowBannerAd(); }, "ShowBannerAd()", {}},
      {[&](auto& x) { x.HideBannerAd(); }, "HideBannerAd()", {}},
      {[&](auto& x) { x.PreloadInterstitialAd(); }, "PreloadInterstitialAd()", {}},
      {[&](auto& x) { x.PreloadRewardedVideoAd(); }, "PreloadRewardedVideoAd()", {}},
  };
  for (const auto& row : rows) {
    spy->calls.clear();
    row.call(ads);
    // A list of exactly one entry also rules out a call being forwarded twice.
    EXPECT_EQ(spy->calls, Strings{row.expected});
    // The order counts: for a rewarded video it is success, closed, failed.
    EXPECT_TRUE(spy->received == row.callbacks) << row.expected;
  }
  // The advertisement object gives back the very handler it was given, not a copy or a wrapper.
  EXPECT_EQ(ads.AdHandler(), spy);
}

TEST(OskavelAdvertisementTest, NeedsAHandler) {
  try {
    OskavelAdvertisement ads(nullptr);
    // Reached only when the constructor did not throw; without it the test would pass silently.
    FAIL() << "built without a handler";
  } catch (const Oskavel::Common::ArgumentNullError& e) {
    EXPECT_EQ(e.ParamName(), "adHandler");
  }
}

}  // namespace
