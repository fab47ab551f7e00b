/*
 * Gates the loading screen's interstitial requests by time and by level entries. Awake installs a
 * callback that leads to RequestInterstitial, which asks HoldBackReason and either logs the reason
 * or passes the request to the live Vesk_MediationHandler. Update keeps the entry counts and clock
 * marks current between requests.
 */
#include "game/ads/InterstitialCap.h"

#include <chrono>

#include "game/ads/Vesk_MediationHandler.h"
#include "game/core/CommonManager.h"
#include "kit/scenes/LoadingScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ads/InterstitialAd.h"

namespace game {

using LoadingScreenComponent = Oskavel::LoadingScreen::Impl::LoadingScreen;

platform::Ref<InterstitialCap> InterstitialCap::Instance;

void InterstitialCap::Reflect(platform::TypeBuilder<InterstitialCap>& t) {
  t.Field("quietStartSeconds", &InterstitialCap::quietStartSeconds)
      .Field("secondsBetweenAds", &InterstitialCap::secondsBetweenAds);
}

void InterstitialCap::Awake() {
  if (InterstitialCap* live = Instance.Get(); live && live != this) {
    duplicate_ = true;
    return;
  }
  Instance = this;
  platform::SceneObject::DontDestroyOnLoad(Object());
  playStart_ = NowSeconds();
  NoteSceneEntry();
  // The callback captures nothing and looks up Instance on each call, so it never holds a pointer
  // to a destroyed cap.
  LoadingScreenComponent::SetInterstitialRequest([](bool afterSceneLoad) {
    if (InterstitialCap* cap = Instance.Get()) cap->RequestInterstitial(afterSceneLoad);
  });
}

void InterstitialCap::Update() {
  if (duplicate_) return;
  NoteSceneEntry();
  NoteClock();
}

void InterstitialCap::NoteClock() {
  // A clock set back before the start (or the last ad) starts that wait again: set
  // back, it must not open a gap for ads.
  const long long now = NowSeconds();
  if (now < playStart_) playStart_ = now;
  if (shownOnce_ && now < lastShown_) lastShown_ = now;
}

void InterstitialCap::OnDestroy() {
  // A duplicate must not unhook the callback that belongs to the live cap.
  if (duplicate_ || Instance.Get() != this) return;
  LoadingScreenComponent::SetInterstitialRequest(nullptr);
  Instance.Reset();
}

void InterstitialCap::RequestInterstitial(bool afterSceneLoad) {
  std::string reason = HoldBackReason(afterSceneLoad);
  if (!reason.empty()) {
    platform::Log::Write("Interstitial held back: " + reason);
    return;
  }
  Vesk_MediationHandler* handler = Vesk_MediationHandler::Instance.Get();
  if (!handler) {
    platform::Log::Write("Interstitial held back: no mediation handler");
    return;
  }
  // Only an ad that is really shown starts the pause before the next one.
  if (handler->interstitial && handler->interstitial->IsLoaded()) {
    // Noted only under the condition on which ShowInterstitial goes ahead; without a loaded ad
    // that call just logs, and the pause must not start.
    lastShown_ = NowSeconds();
    shownOnce_ = true;
  }
  handler->ShowInterstitial();
}

std::string InterstitialCap::HoldBackReason(bool afterSceneLoad) {
  // Refreshed here too, as a request may come after a scene change but before the next Update.
  NoteSceneEntry();
  NoteClock();
  if (!afterSceneLoad) return "no new scene behind the loading screen";
  const long long now = NowSeconds();
  // With a start at 1000 and 180 quiet seconds, a request at 1179 is held back and one at 1180
  // passes this test.
  if (now - playStart_ < quietStartSeconds)
    return "within the first " + std::to_string(quietStartSeconds) + " s of play";
  if (shownOnce_ && now - lastShown_ < secondsBetweenAds)
    return "within " + std::to_string(secondsBetweenAds) + " s of the last one";
  if (CommonManager::GameMode == "Level") {
    auto it = levelModeEntries_.find(platform::SceneManager::GetActiveScene().name);
    // The current entry is already counted, so a first entry reads 1 and a second reads 2 and
    // passes. A missing name means the scene was not entered in Level mode.
    if (it == levelModeEntries_.end() || it->second <= 1) return "first entry of this level in Level mode";
  }
  return {};
}

void InterstitialCap::NoteSceneEntry() {
  platform::SceneInfo scene = platform::SceneManager::GetActiveScene();
  // Handles are compared, not names, so the same level under a new handle counts again. The mode
  // is read only at this moment; switching it later in the same scene adds no entry.
  if (scene.handle == sceneHandle_) return;
  sceneHandle_ = scene.handle;
  if (CommonManager::GameMode == "Level") ++levelModeEntries_[scene.name];
}

long long InterstitialCap::NowSeconds() {
  using namespace std::chrono;
  platform::LocalDateTime t = platform::Engine::Current().Clock().Now();
  // Counting whole days first keeps differences right across midnight and month ends: 23:59:00 to
  // 00:01:00 the next day is 120 seconds.
  sys_days day = year{t.year} / month{static_cast<unsigned>(t.month)} / t.day;
  return duration_cast<seconds>(day.time_since_epoch()).count() + t.hour * 3600LL + t.minute * 60LL + t.second;
}

}  // namespace game
