/*
 * Declares a network that is never ready and fails what it is asked to load or show. A handler
 * built over it goes through its ordinary failure path, because the refusals arrive as the same
 * events a real network would raise. Of its thirteen events, the code raises four: fetch-failed
 * and show-failed for interstitials and for rewarded videos.
 */
#pragma once
#include <string>

#include "kit/ads/IAdNetwork.h"
#include "kit/common/KitCallbacks.h"

namespace Oskavel::Ads::Api {

// The network used when no real one is present: it shows nothing and reports every
// preload and show request as failed at once, from inside the call, with the
// message "NullAdNetwork". Tags are ignored.
class NullAdNetwork : public IAdNetwork {
 public:
  // Gives "Null", which differs from the text sent with the events.
  std::string Identifier() const override;

  void PreloadInterstitialAd() override;
  void PreloadInterstitialAd(const std::string& tag) override;
  void ShowInterstitialAd() override;
  void ShowInterstitialAd(const std::string& tag) override;
  // Stays false even after a preload, so code that waits for it to become true would wait forever.
  bool IsInterstitialAdAvailable() const override;
  bool IsInterstitialAdAvailable(const std::string& tag) const override;

  // Not raised by this network. Code that shows an advertisement once this event arrives must also
  // listen for the fetch failure, or it never goes on.
  Common::MessageEventSource& OnInterstitialAdAvailable() override { return _onInterstitialAdAvailable; }
  Common::MessageEventSource& OnInterstitialAdShow() override { return _onInterstitialAdShow; }
  Common::MessageEventSource& OnInterstitialAdHide() override { return _onInterstitialAdHide; }
  // Raised by both forms of ShowInterstitialAd, without a show or hide event around it.
  Common::MessageEventSource& OnInterstitialAdShowFailed() override { return _onInterstitialAdShowFailed; }
  Common::MessageEventSource& OnInterstitialAdFetchFailed() override { return _onInterstitialAdFetchFailed; }

  void PreloadRewardedVideoAd() override;
  void PreloadRewardedVideoAd(const std::string& tag) override;
  void ShowRewardedVideoAds() override;
  void ShowRewardedVideoAds(const std::string& tag) override;
  bool IsRewardedVideoAvailable() const override;
  bool IsRewardedVideoAvailable(const std::string& tag) const override;

  Common::MessageEventSource& OnRewardedVideoAdAvailable() override { return _onRewardedVideoAdAvailable; }
  Common::MessageEventSource& OnRewardedVideoAdShow() override { return _onRewardedVideoAdShow; }
  Common::MessageEventSource& OnRewardedVideoAdHide() override { return _onRewardedVideoAdHide; }
  Common::MessageEventSource& OnRewardedVideoAdShowFailed() override { return _onRewardedVideoAdShowFailed; }
  // Raised by both forms of PreloadRewardedVideoAd. A listener that preloads again directly from
  // this event would recurse without end, since the next failure comes from inside that call.
  Common::MessageEventSource& OnRewardedVideoAdFetchFailed() override { return _onRewardedVideoAdFetchFailed; }
  Common::MessageEventSource& OnRewardedVideoAdResultComplete() override { return _onRewardedVideoAdResultComplete; }

  void ShowBannerAd() override;
  void HideBannerAd() override;
  void DestroyBannerAd() override;
  // The one way to learn that no banner will appear, as the banner events stay silent.
  bool IsBannerAdAvailable() const override;

  Common::MessageEventSource& OnBannerAdLoaded() override { return _onBannerAdLoaded; }
  Common::MessageEventSource& OnBannerAdError() override { return _onBannerAdError; }

  // Must exist because AdNetworkFactory calls it on every network it produces, this one included.
  void Init(const Common::ObjectList& parameters) override;

 private:
  // Names the sender, as the event interfaces promise, so a log shows which network refused the
  // request.
  static constexpr const char* Message = "NullAdNetwork";

  // Members of the object and not static, so listeners on one network do not hear the failures of
  // another.
  Common::MessageEvent _onBannerAdError;
  Common::MessageEvent _onBannerAdLoaded;
  Common::MessageEvent _onInterstitialAdAvailable;
  Common::MessageEvent _onInterstitialAdFetchFailed;
  Common::MessageEvent _onInterstitialAdHide;
  Common::MessageEvent _onInterstitialAdShow;
  Common::MessageEvent _onInterstitialAdShowFailed;
  Common::MessageEvent _onRewardedVideoAdAvailable;
  Common::MessageEvent _onRewardedVideoAdFetchFailed;
  Common::MessageEvent _onRewardedVideoAdHide;
  Common::MessageEvent _onRewardedVideoAdResultComplete;
  Common::MessageEvent _onRewardedVideoAdShow;
  Common::MessageEvent _onRewardedVideoAdShowFailed;
};

}  // namespace Oskavel::Ads::Api
