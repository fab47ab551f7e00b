/*
 * Picks the rewarded-video preload as a template argument and passes a name for the helper's log
 * line.
 */
#include "game/ads/PreloadRewardedVideoAd.h"

#include "game/ads/PreloadThroughFacade.h"
#include "platform/reflect/TypeBuilder.h"

namespace game {

void PreloadRewardedVideoAd::Start() {
  PreloadThroughFacade<&Oskavel::Ads::Api::IAdvertisement::PreloadRewardedVideoAd>("PreloadRewardedVideoAd");
}

}  // namespace game
