/*
 * Attaches a logging callback to thirteen events of the installed ad handler: two for banners,
 * five for interstitials and six for rewarded videos. Start finds the handler through
 * OskavelManager and passes it to three static methods, one per kind of advertisement. Each event
 * has its own instance of the LogEvent template, so the callbacks carry no object and the
 * component keeps no state.
 */
#include "kit/ads/AdHandlerDebugger.h"

#include <string>

#include "kit/common/OskavelManager.h"
#include "platform/core/Log.h"

namespace Oskavel::Ads::Debugging {

namespace {

using Common::MessageCallback;

// One logging callback per event, made once and shared by every debugger.
template <const char* Name>
void LogEvent(const std::string& message) {
  // The event name comes first, then the message as sent. For kInterstitialShowFailed with the
  // message "NullAdNetwork", the line reads "OnInterstitialAdShowFailed NullAdNetwork".
  platform::Log::Write(std::string(Name) + " " + message);
}

// These are named arrays because a string literal cannot be a template argument for LogEvent; an
// array with static storage can.
constexpr char kBannerError[] = "OnBannerAdError";
constexpr char kBannerLoaded[] = "OnBannerAdLoaded";
constexpr char kInterstitialAvailable[] = "OnInterstitialAdAvailable";
constexpr char kInterstitialFetchFailed[] = "OnInterstitialAdFetchFailed";
constexpr char kInterstitialHide[] = "OnInterstitialAdHide";
constexpr char kInterstitialShow[] = "OnInterstitialAdShow";
constexpr char kInterstitialShowFailed[] = "OnInterstitialAdShowFailed";
constexpr char kVideoAvailable[] = "OnRewardedVideoAdAvailable";
constexpr char kVideoFetchFailed[] = "OnRewardedVideoAdFetchFailed";
constexpr char kVideoHide[] = "OnRewardedVideoAdHide";
constexpr char kVideoComplete[] = "OnRewardedVideoAdResultComplete";
constexpr char kVideoShow[] = "OnRewardedVideoAdShow";
constexpr char kVideoShowFailed[] = "OnRewardedVideoAdShowFailed";

}  // namespace

void AdHandlerDebugger::Start() {
  const auto& advertisement = OskavelManager::Advertisement();
  // The shared pointer keeps the handler alive while the three groups are subscribed. Without an
  // advertisement or a handler, Start leaves quietly and this class does not look again, so a
  // handler installed later is not logged.
  auto handler = advertisement ? advertisement->AdHandler() : nullptr;
  if (!handler) return;
  SubscribeBannerEvents(*handler);
  SubscribeInterstitialEvents(*handler);
  SubscribeRewardedVideoEvents(*handler);
}

// Needs no debugger instance, so other code can attach the same logging to a handler of its own.
void AdHandlerDebugger::SubscribeBannerEvents(Api::IAdHandler& h) {
  h.OnBannerAdError().Subscribe(MessageCallback(&LogEvent<kBannerError>));
  h.OnBannerAdLoaded().Subscribe(MessageCallback(&LogEvent<kBannerLoaded>));
}

void AdHandlerDebugger::SubscribeInterstitialEvents(Api::IAdHandler& h) {
  h.OnInterstitialAdAvailable().Subscribe(MessageCallback(&LogEvent<kInterstitialAvailable>));
  h.OnInterstitialAdFetchFailed().Subscribe(MessageCallback(&LogEvent<kInterstitialFetchFailed>));
  h.OnInterstitialAdHide().Subscribe(MessageCallback(&LogEvent<kInterstitialHide>));
  h.OnInterstitialAdShow().Subscribe(MessageCallback(&LogEvent<kInterstitialShow>));
  h.OnInterstitialAdShowFailed().Subscribe(MessageCallback(&LogEvent<kInterstitialShowFailed>));
}

void AdHandlerDebugger::SubscribeRewardedVideoEvents(Api::IAdHandler& h) {
  h.OnRewardedVideoAdAvailable().Subscribe(MessageCallback(&LogEvent<kVideoAvailable>));
  h.OnRewardedVideoAdFetchFailed().Subscribe(MessageCallback(&LogEvent<kVideoFetchFailed>));
  h.OnRewardedVideoAdHide().Subscribe(MessageCallback(&LogEvent<kVideoHide>));
  // Completion and hiding are separate events, so the log can tell a video watched to the end from
  // one merely closed.
  h.OnRewardedVideoAdResultComplete().Subscribe(MessageCallback(&LogEvent<kVideoComplete>));
  h.OnRewardedVideoAdShow().Subscribe(MessageCallback(&LogEvent<kVideoShow>));
  h.OnRewardedVideoAdShowFailed().Subscribe(MessageCallback(&LogEvent<kVideoShowFailed>));
}

}  // namespace Oskavel::Ads::Debugging
