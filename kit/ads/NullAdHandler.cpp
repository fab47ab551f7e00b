/*
 * Answers each show request for an interstitial or a rewarded video by running onClosed and then
 * onFailed before returning, and ignores banner and preload requests.
 */
#include "kit/ads/NullAdHandler.h"

namespace Oskavel::Ads::Api {

std::string NullAdHandler::Identifier() const { return "Null"; }

void NullAdHandler::ShowInterstitialAd(const NotificationCallback& onClosed, const NotificationCallback& onFailed) {
  onClosed();
  onFailed();
}

// The tag is unnamed because the answer is the same for every placement.
void NullAdHandler::ShowInterstitialAd(const std::string&, const NotificationCallback& onClosed,
                                       const NotificationCallback& onFailed) {
  onClosed();
  onFailed();
}

// Answers like the tagged form, so that a caller waiting for an answer gets one.
void NullAdHandler::ShowRewardedVideoAd(const NotificationCallback&, const NotificationCallback& onClosed,
                                        const NotificationCallback& onFailed) {
  onClosed();
  onFailed();
}

// The success callback is left unnamed and uncalled, since no video was watched and no reward is
// due.
void NullAdHandler::ShowRewardedVideoAd(const std::string&, const NotificationCallback&,
                                        const NotificationCallback& onClosed, const NotificationCallback& onFailed) {
  onClosed();
  onFailed();
}

// Banner and preload requests carry no callbacks, so there is nobody to answer here.
void NullAdHandler::ShowBannerAd() {}
void NullAdHandler::HideBannerAd() {}
void NullAdHandler::PreloadInterstitialAd() {}
void NullAdHandler::PreloadRewardedVideoAd() {}

}  // namespace Oskavel::Ads::Api
