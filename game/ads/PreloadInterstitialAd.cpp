/*
 * Forwards the scene's start to the shared facade helper, with a name for its log line.
 */
#include "game/ads/PreloadInterstitialAd.h"

#include "game/ads/PreloadThroughFacade.h"
#include "platform/reflect/TypeBuilder.h"

namespace game {

void PreloadInterstitialAd::Start() {
  PreloadThroughFacade<&Oskavel::Ads::Api::IAdvertisement::PreloadInterstitialAd>("PreloadInterstitialAd");
}

}  // namespace game
