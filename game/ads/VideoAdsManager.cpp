/*
 * Turns rewarded-video results into scene events. Each entry point that carries an ad tag logs it
 * and then raises one event: OnComplete for a finished video, OnAvailable for one that is ready,
 * and OnNotReady for the rest. No state is kept between calls.
 */
#include "game/ads/VideoAdsManager.h"

#include "platform/core/Log.h"
#include "platform/reflect/TypeBuilder.h"

namespace game {

using platform::Log;

void VideoAdsManager::Reflect(platform::TypeBuilder<VideoAdsManager>& t) {
  t.Field("OnComplete", &VideoAdsManager::OnComplete)
      .Field("OnNotReady", &VideoAdsManager::OnNotReady)
      .Field("OnAvailable", &VideoAdsManager::OnAvailable)
      .Op("ShowRewardedAd", &VideoAdsManager::ShowRewardedAd)
      .Op("RewardedVideoAdResultComplete", &VideoAdsManager::RewardedVideoAdResultComplete)
      .Op("RewardedVideoAdResultIncomplete", &VideoAdsManager::RewardedVideoAdResultIncomplete)
      .Op("RewardedVideoAdAvailable", &VideoAdsManager::RewardedVideoAdAvailable)
      .Op("RewardedVideoAdFetchFailed", &VideoAdsManager::RewardedVideoAdFetchFailed)
      .Op("RewardedVideoAdShowFailed", &VideoAdsManager::RewardedVideoAdShowFailed);
}

void VideoAdsManager::ShowRewardedAd() { Log::Write("RewardAd - ShowRewardedAd - Begin"); }

// The line is logged before the event, so it is written even if a listener fails. The tag is not
// passed on to listeners.
void VideoAdsManager::RewardedVideoAdResultComplete(std::string adTag) {
  Log::Write("RewardAd - RewardedVideoAdResultComplete - adTag " + adTag);
  OnComplete.Invoke();
}

// Shares OnNotReady with the failed fetch and the failed show, so listeners cannot tell the three
// apart by the event; only the log does.
void VideoAdsManager::RewardedVideoAdResultIncomplete(std::string adTag) {
  Log::Write("RewardAd - RewardedVideoAdResultIncomplete - adTag " + adTag);
  OnNotReady.Invoke();
}

void VideoAdsManager::RewardedVideoAdAvailable(std::string adTag) {
  Log::Write("RewardAd - RewardedVideoAdAvailable - adTag " + adTag);
  OnAvailable.Invoke();
}

void VideoAdsManager::RewardedVideoAdFetchFailed(std::string adTag) {
  Log::Write("RewardAd - RewardedVideoAdFetchFailed - adTag " + adTag);
  OnNotReady.Invoke();
}

void VideoAdsManager::RewardedVideoAdShowFailed(std::string adTag) {
  Log::Write("RewardAd - RewardedVideoAdShowFailed - adTag " + adTag);
  OnNotReady.Invoke();
}

}  // namespace game
