/*
 * Reflects the two scene fields and acts once, in Start, on the handler that is live then: Bottom
 * asks for "BOTTOM", another position for "TOP", and position is ignored when AdShow is false.
 */
#include "game/ads/BannerActivate.h"

#include "game/ads/Vesk_MediationHandler.h"
#include "platform/reflect/TypeBuilder.h"

namespace game {

void BannerActivate::Reflect(platform::TypeBuilder<BannerActivate>& t) {
  t.Field("AdShow", &BannerActivate::AdShow).Field("position", &BannerActivate::position);
}

void BannerActivate::Start() {
  Vesk_MediationHandler* handler = Vesk_MediationHandler::Instance.Get();
  if (!handler) return;
  if (AdShow) handler->RequestBanner(position == BannerPosition::Bottom ? "BOTTOM" : "TOP");
  else handler->DestroyBanner();
}

}  // namespace game
