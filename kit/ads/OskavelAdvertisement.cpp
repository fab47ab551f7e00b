/*
 * Passes each advertising call to one shared ad handler with its arguments unchanged and keeps no
 * state besides that pointer. The constructor refuses a null handler and the member is const, so
 * the calls below use it without a check. Callbacks go straight to the handler, which decides when
 * they run and how often.
 */
#include "kit/ads/OskavelAdvertisement.h"

#include <utility>

#include "kit/common/ArgumentNullError.h"

namespace Oskavel::Ads::Api {

namespace {
// Checks the pointer on its way into the initializer list: the member is const, so a check in the
// constructor's body would come after the null was stored.
std::shared_ptr<IAdHandler> Required(std::shared_ptr<IAdHandler> adHandler) {
  if (!adHandler) throw Common::ArgumentNullError("adHandler");
  return adHandler;
}
}  // namespace

OskavelAdvertisement::OskavelAdvertisement(std::shared_ptr<IAdHandler> adHandler)
    : _adHandler(Required(std::move(adHandler))) {}

// Hands out shared ownership: a caller that keeps the result keeps the handler alive after this
// object is gone.
std::shared_ptr<IAdHandler> OskavelAdvertisement::AdHandler() const { return _adHandler; }

void OskavelAdvertisement::ShowInterstitialAd(const NotificationCallback& onClosed,
                                              const NotificationCallback& onFailed) {
  _adHandler->ShowInterstitialAd(onClosed, onFailed);
}

void OskavelAdvertisement::ShowInterstitialAd(const std::string& tag, const NotificationCallback& onClosed,
                                              const NotificationCallback& onFailed) {
  _adHandler->ShowInterstitialAd(tag, onClosed, onFailed);
}

void OskavelAdvertisement::ShowRewardedVideoAd(const NotificationCallback& onSucces,
                                               const NotificationCallback& onClosed,
                                               const NotificationCallback& onFailed) {
  _adHandler->ShowRewardedVideoAd(onSucces, onClosed, onFailed);
}

void OskavelAdvertisement::ShowRewardedVideoAd(const std::string& tag, const NotificationCallback& onSucces,
                                               const NotificationCallback& onClosed,
                                               const NotificationCallback& onFailed) {
  _adHandler->ShowRewardedVideoAd(tag, onSucces, onClosed, onFailed);
}

void OskavelAdvertisement::ShowBannerAd() { _adHandler->ShowBannerAd(); }
void OskavelAdvertisement::HideBannerAd() { _adHandler->HideBannerAd(); }
void OskavelAdvertisement::PreloadInterstitialAd() { _adHandler->PreloadInterstitialAd(); }
void OskavelAdvertisement::PreloadRewardedVideoAd() { _adHandler->PreloadRewardedVideoAd(); }

}  // namespace Oskavel::Ads::Api
