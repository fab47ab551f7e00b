/*
 * Provides a network whose answers are decided by the test and not by an ad service. Preload and
 * show calls run through two private helpers that note the call, raise the matching failure if a
 * flag asks for it, and then run the reply hook. The handler under test subscribes through the
 * interface's event accessors, while the test raises the same event objects directly through the
 * public fields.
 */
#pragma once
// An ad network for tests: it writes every call to `calls` (a tagged call with its tag
// in quotes, so `Show("")` is told apart from `Show()`), lets the test raise any
// of its events, and with failAtOnce reports preloads and shows as failed from
// inside the call, as the null network does (failPreloadsAtOnce, failShowsAtOnce:
// only that half). `reply`, when set, is called with each preload or show call after
// that, so a test can have the network answer from inside the call.
#include <functional>
#include <string>
#include <vector>

#include "kit/ads/IAdNetwork.h"
#include "kit/common/KitCallbacks.h"

namespace ads_test {

using Oskavel::Common::MessageEvent;
using Oskavel::Common::MessageEventSource;
using Oskavel::Common::ObjectList;

class ScriptedAdNetwork : public Oskavel::Ads::Api::IAdNetwork {
 public:
  // Preloads made by a handler's constructor land here too, so tests clear the list or remember
  // its size before the calls they want to look at.
  std::vector<std::string> calls;
  // Either this flag or the narrower one is enough to cause a failure; the flags are read at each
  // call, so they can be changed between calls.
  bool failAtOnce = false;
  bool failPreloadsAtOnce = false;
  bool failShowsAtOnce = false;
  // Receives the same text that was added to calls, such as ShowInterstitialAd("menu"), so a
  // script can match one exact call or a prefix.
  std::function<void(const std::string& call)> reply;

  // Public so a test can raise them and ask whether anyone is still subscribed; code under test
  // sees them as MessageEventSource.
  MessageEvent onBannerAdLoaded, onBannerAdError;
  MessageEvent onInterstitialAdAvailable, onInterstitialAdShow, onInterstitialAdHide, onInterstitialAdShowFailed,
      onInterstitialAdFetchFailed;
  MessageEvent onRewardedVideoAdAvailable, onRewardedVideoAdShow, onRewardedVideoAdHide, onRewardedVideoAdShowFailed,
      onRewardedVideoAdFetchFailed, onRewardedVideoAdResultComplete;

  std::string Identifier() const override { return "Scripted"; }

  void PreloadInterstitialAd() override { Preload("PreloadInterstitialAd()", onInterstitialAdFetchFailed); }
  void PreloadInterstitialAd(const std::string& tag) override {
    Preload("PreloadInterstitialAd(\"" + tag + "\")", onInterstitialAdFetchFailed);
  }
  void ShowInterstitialAd() override { Show("ShowInterstitialAd()", onInterstitialAdShowFailed); }
  void ShowInterstitialAd(const std::string& tag) override {
    Show("ShowInterstitialAd(\"" + tag + "\")", onInterstitialAdShowFailed);
  }
  // Availability queries give a fixed answer and leave no entry in calls.
  bool IsInterstitialAdAvailable() const override { return false; }
  bool IsInterstitialAdAvailable(const std::string&) const override { return false; }

  void PreloadRewardedVideoAd() override { Preload("PreloadRewardedVideoAd()", onRewardedVideoAdFetchFailed); }
  void PreloadRewardedVideoAd(const std::string& tag) override {
    Preload("PreloadRewardedVideoAd(\"" + tag + "\")", onRewardedVideoAdFetchFailed);
  }
  void ShowRewardedVideoAds() override { Show("ShowRewardedVideoAds()", onRewardedVideoAdShowFailed); }
  void ShowRewardedVideoAds(const std::string& tag) override {
    Show("ShowRewardedVideoAds(\"" + tag + "\")", onRewardedVideoAdShowFailed);
  }
  bool IsRewardedVideoAvailable() const override { return false; }
  bool IsRewardedVideoAvailable(const std::string&) const override { return false; }

  // Banner calls are only noted: the failure flags and reply have no effect on them.
  void ShowBannerAd() override { calls.push_back("ShowBannerAd()"); }
  void HideBannerAd() override { calls.push_back("HideBannerAd()"); }
  void DestroyBannerAd() override { calls.push_back("DestroyBannerAd()"); }
  bool IsBannerAdAvailable() const override { return false; }

  // The parameters are not kept, only the fact that Init ran.
  void Init(const ObjectList&) override { calls.push_back("Init"); }

  // Each accessor returns the field itself, so raising the field reaches whoever subscribed
  // through the interface.
  MessageEventSource& OnBannerAdLoaded() override { return onBannerAdLoaded; }
  MessageEventSource& OnBannerAdError() override { return onBannerAdError; }
  MessageEventSource& OnInterstitialAdAvailable() override { return onInterstitialAdAvailable; }
  MessageEventSource& OnInterstitialAdShow() override { return onInterstitialAdShow; }
  MessageEventSource& OnInterstitialAdHide() override { return onInterstitialAdHide; }
  MessageEventSource& OnInterstitialAdShowFailed() override { return onInterstitialAdShowFailed; }
  MessageEventSource& OnInterstitialAdFetchFailed() override { return onInterstitialAdFetchFailed; }
  MessageEventSource& OnRewardedVideoAdAvailable() override { return onRewardedVideoAdAvailable; }
  MessageEventSource& OnRewardedVideoAdShow() override { return onRewardedVideoAdShow; }
  MessageEventSource& OnRewardedVideoAdHide() override { return onRewardedVideoAdHide; }
  MessageEventSource& OnRewardedVideoAdShowFailed() override { return onRewardedVideoAdShowFailed; }
  MessageEventSource& OnRewardedVideoAdFetchFailed() override { return onRewardedVideoAdFetchFailed; }
  MessageEventSource& OnRewardedVideoAdResultComplete() override { return onRewardedVideoAdResultComplete; }

 private:
  // The order is part of the contract: the call is noted first, so listeners that preload again
  // from inside the failure append their entries after it. With retries running, the reply for the
  // outer call comes after those for the nested ones.
  void Preload(const std::string& call, MessageEvent& failure) {
    calls.push_back(call);
    // Subscribers run inside this call and may release the handler, so something must keep the
    // network alive until reply has been read below.
    if (failAtOnce || failPreloadsAtOnce) failure.Raise("Scripted");
    if (reply) reply(call);
  }
  void Show(const std::string& call, MessageEvent& failure) {
    calls.push_back(call);
    if (failAtOnce || failShowsAtOnce) failure.Raise("Scripted");
    if (reply) reply(call);
  }
};

}  // namespace ads_test
