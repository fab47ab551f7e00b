/*
 * Adds this game's rules to the shared mediation base: one live handler, first-run volumes, launch
 * options and child-directed requests. Awake settles whether this object is the live one, and
 * Start and OnDestroy follow that through IsDuplicate. Launch options are applied in Awake so that
 * the ids are in place before Start calls StartAds.
 */
#include "game/ads/Vesk_MediationHandler.h"

#include "game/ads/AdLaunchOptions.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/ads/AdRequestBuilder.h"
#include "platform/settings/StoredSettings.h"
#include "platform/time/Time.h"

namespace game {

platform::Ref<Vesk_MediationHandler> Vesk_MediationHandler::Instance;
std::string Vesk_MediationHandler::outputMessage;

void Vesk_MediationHandler::Reflect(platform::TypeBuilder<Vesk_MediationHandler>& t) {
  t.Base<MediationHandlerCore>()
      .Field("ShowTestSuite", &Vesk_MediationHandler::ShowTestSuite)
      .Field("InterstitialFailedToLoadChecker", &Vesk_MediationHandler::InterstitialFailedToLoadChecker)
      .Op("RequestBanner", &Vesk_MediationHandler::RequestBanner);
}

void Vesk_MediationHandler::Awake() {
  Vesk_MediationHandler* live = Instance.Get();
  // The argument is false when another handler is live. Leaving here keeps a copy from replacing
  // Instance.
  if (!WakeOnce(!live || live == this)) return;
  // "SetVolume" marks the defaults as written, so later runs leave changed volumes alone.
  if (platform::StoredSettings::GetInt("SetVolume", 0) == 0) {
    platform::StoredSettings::SetInt("SetVolume", 1);
    platform::StoredSettings::SetFloat("BGMVolume", 1.0f);
    platform::StoredSettings::SetFloat("SoundVolume", 1.0f);
  }
  Instance = this;
  ApplyLaunchOptions();
}

void Vesk_MediationHandler::ApplyLaunchOptions() {
  const AdLaunchOptions& o = AdLaunchOptions::Current();
  // An empty option keeps the id already set, and the test panel can only be switched on here.
  if (!o.appId.empty()) Android_App_id = o.appId;
  if (!o.bannerId.empty()) Android_Banner_id = o.bannerId;
  if (!o.interstitialId.empty()) Android_Interstitial_id = o.interstitialId;
  if (!o.rewardedVideoId.empty()) Android_RewardVideo_id = o.rewardedVideoId;
  if (o.showTestSuite) ShowTestSuite = true;
}

void Vesk_MediationHandler::Start() {
  if (!IsDuplicate()) StartAds();
}

// Smooths the frame time by moving a tenth of the way each frame: from 0.020 with a 0.030 frame it
// becomes 0.021.
void Vesk_MediationHandler::Update() { deltaTime += (platform::Time::DeltaTime() - deltaTime) * 0.1f; }

void Vesk_MediationHandler::OnDestroy() {
  // A duplicate skips the base clean-up and leaves Instance to the live handler.
  if (IsDuplicate()) return;
  MediationHandlerCore::OnDestroy();
  if (!Instance || Instance.Get() == this) Instance.Reset();
}

platform::ads::AdRequest Vesk_MediationHandler::CreateAdRequest() const {
  // The players are children: every request is child-directed and asks for
  // non-personalised ads ("npa" is the networks' usual extra for that).
  return platform::ads::AdRequestBuilder().TagForChildDirectedTreatment(true).AddExtra("npa", "1").Build();
}

void Vesk_MediationHandler::RequestBanner(std::string position) { MakeBanner(position == "BOTTOM"); }

const std::string& Vesk_MediationHandler::OutputMessage() { return outputMessage; }
void Vesk_MediationHandler::SetOutputMessage(std::string message) { outputMessage = std::move(message); }

void Vesk_MediationHandler::HandleInterstitialFailedToLoad(const std::string& message) {
  MediationHandlerCore::HandleInterstitialFailedToLoad(message);
  InterstitialFailedToLoadChecker += 1;
  // The count rises before the test, so failures 1 and 2 ask again and the third does not.
  if (InterstitialFailedToLoadChecker <= 2) RequestInterstitial();
}

}  // namespace game
