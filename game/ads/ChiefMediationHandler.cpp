/*
 * Supplies the policies of one concrete handler while MediationHandlerCore does the ad work. Awake
 * registers the first copy in Instance, Start brings up the network for that copy, and OnDestroy
 * drops its listeners, ads and registration. Requests made by the base come back here through
 * CreateAdRequest, and a closed video through HandleRewardBasedVideoClosed. The native express
 * handlers only write log lines.
 */
#include "game/ads/ChiefMediationHandler.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/ads/AdRequestBuilder.h"

namespace game {

using platform::Log;

platform::Ref<ChiefMediationHandler> ChiefMediationHandler::Instance;
// Static, so the text can be set without a handler; the panel reads it through PanelMessage
// whenever it is drawn.
std::string ChiefMediationHandler::outputMessage;

void ChiefMediationHandler::Reflect(platform::TypeBuilder<ChiefMediationHandler>& t) {
  t.Base<MediationHandlerCore>()
      .Op("RequestBanner", &ChiefMediationHandler::RequestBanner)
      .Op("RequestNativeExpressAdView", &ChiefMediationHandler::RequestNativeExpressAdView);
}

void ChiefMediationHandler::Awake() {
  ChiefMediationHandler* live = Instance.Get();
  // A copy that finds another live handler is removed by WakeOnce and must leave Instance alone.
  if (!WakeOnce(!live || live == this)) return;
  Instance = this;
  // The banner and native ids are fixed empty texts; the others come from the scene.
  Android_Banner_id.clear();
  Android_NativeAd_id.clear();
}

void ChiefMediationHandler::Start() {
  // A duplicate must not subscribe a second set of video listeners or load ads of its own.
  if (!IsDuplicate()) StartAds();
}

void ChiefMediationHandler::OnDestroy() {
  if (IsDuplicate()) return;
  MediationHandlerCore::OnDestroy();
  // An Instance that holds another live handler is kept; otherwise it is cleared so that a later
  // copy can register.
  if (!Instance || Instance.Get() == this) Instance.Reset();
}

void ChiefMediationHandler::RequestBanner() { MakeBanner(false); }

platform::ads::AdRequest ChiefMediationHandler::CreateAdRequest() const {
  using namespace std::chrono;
  // The players are children, so this request too is child-directed and asks for
  // non-personalised ads; the rest is the detailed request of a test set-up.
  return platform::ads::AdRequestBuilder()
      .AddTestDevice("SIMULATOR")
      .AddTestDevice("0123456789ABCDEF0123456789ABCDEF")
      .AddKeyword("game")
      .SetGender(platform::ads::AdGender::Male)
      .SetBirthday(year_month_day{year{1985}, January, day{1}})
      .TagForChildDirectedTreatment(true)
      .AddExtra("color_bg", "9B30FF")
      .AddExtra("npa", "1")
      .Build();
}

const std::string& ChiefMediationHandler::OutputMessage() { return outputMessage; }
void ChiefMediationHandler::SetOutputMessage(std::string message) { outputMessage = std::move(message); }

void ChiefMediationHandler::HandleRewardBasedVideoClosed() {
  // Reached through the base's Relay, whose member pointer call is virtual, so this runs on the
  // main thread. The base only logs.
  MediationHandlerCore::HandleRewardBasedVideoClosed();
  RequestRewardBasedVideo();
}

std::vector<MediationHandlerCore::PanelButton> ChiefMediationHandler::ExtraPanelButtons() {
  // These fill the right column above the base's video buttons, which start at 0.40. A null action
  // is allowed: OnGui tests it before calling.
  return {{"Request Native\nExpress Ad", 0.55f, 0.05f, [this] { RequestNativeExpressAdView(); }},
          {"Destroy Native\nExpress Ad", 0.55f, 0.225f, nullptr}};
}

void ChiefMediationHandler::HandleNativeExpressAdLoaded() {
  Log::Write("HandleNativeExpressAdAdLoaded event received");
}

void ChiefMediationHandler::HandleNativeExpresseAdFailedToLoad(const std::string& message) {
  Log::Write("HandleNativeExpressAdFailedToReceiveAd event received with message: " + message);
}

void ChiefMediationHandler::HandleNativeExpressAdOpened() {
  Log::Write("HandleNativeExpressAdAdOpened event received");
}
void ChiefMediationHandler::HandleNativeExpressAdClosed() {
  Log::Write("HandleNativeExpressAdAdClosed event received");
}

void ChiefMediationHandler::HandleNativeExpressAdLeftApplication() {
  Log::Write("HandleNativeExpressAdAdLeftApplication event received");
}

}  // namespace game
