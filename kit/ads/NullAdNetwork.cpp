/*
 * Turns each preload request into a fetch-failed event and each show request into a show-failed
 * event, for interstitials and rewarded videos alike. The tagged and untagged forms behave the
 * same.
 */
#include "kit/ads/NullAdNetwork.h"

namespace Oskavel::Ads::Api {

std::string NullAdNetwork::Identifier() const { return "Null"; }

// The event is raised before the call returns, so a listener has to be subscribed before it asks,
// and must expect to be entered again from within its own request.
void NullAdNetwork::PreloadInterstitialAd() { _onInterstitialAdFetchFailed.Raise(Message); }
void NullAdNetwork::PreloadInterstitialAd(const std::string&) { _onInterstitialAdFetchFailed.Raise(Message); }
void NullAdNetwork::ShowInterstitialAd() { _onInterstitialAdShowFailed.Raise(Message); }
void NullAdNetwork::ShowInterstitialAd(const std::string&) { _onInterstitialAdShowFailed.Raise(Message); }
// Agrees with the failing requests: a caller that checks first is told not to show anything.
bool NullAdNetwork::IsInterstitialAdAvailable() const { return false; }
bool NullAdNetwork::IsInterstitialAdAvailable(const std::string&) const { return false; }

void NullAdNetwork::PreloadRewardedVideoAd() { _onRewardedVideoAdFetchFailed.Raise(Message); }
void NullAdNetwork::PreloadRewardedVideoAd(const std::string&) { _onRewardedVideoAdFetchFailed.Raise(Message); }
void NullAdNetwork::ShowRewardedVideoAds() { _onRewardedVideoAdShowFailed.Raise(Message); }
void NullAdNetwork::ShowRewardedVideoAds(const std::string&) { _onRewardedVideoAdShowFailed.Raise(Message); }
bool NullAdNetwork::IsRewardedVideoAvailable() const { return false; }
bool NullAdNetwork::IsRewardedVideoAvailable(const std::string&) const { return false; }

// Banners do nothing at all, and not even OnBannerAdError is raised.
void NullAdNetwork::ShowBannerAd() {}
void NullAdNetwork::HideBannerAd() {}
void NullAdNetwork::DestroyBannerAd() {}
bool NullAdNetwork::IsBannerAdAvailable() const { return false; }

// Any parameter list is accepted and ignored, including an empty one.
void NullAdNetwork::Init(const Common::ObjectList&) {}

}  // namespace Oskavel::Ads::Api
