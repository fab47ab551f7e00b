/*
 * Runs scene changes as coroutines on one object that survives them. A covered load goes through
 * BeginSequence, LoadingSequence and Closing; a fake one replaces the load with a timed wait.
 * _isLoading is set from BeginSequence to the end of Closing and keeps a second covered or fake
 * request out, while _currentProgress is what a progress bar reads meanwhile. Awake picks the
 * single live instance, and Start then registers it with the handler.
 */
#include "kit/scenes/LoadingScreen.h"

#include <algorithm>
#include <utility>

#include "kit/common/OskavelManager.h"
#include "kit/scenes/NullLoadingScreen.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace Oskavel::LoadingScreen::Impl {

namespace {

// One request is shared by all instances. As a function-local static it is created on first use,
// so it can be set before any screen exists; until then it is empty.
LoadingScreen::InterstitialRequest& Request() {
  static LoadingScreen::InterstitialRequest request;
  return request;
}

}  // namespace

platform::Ref<LoadingScreen> LoadingScreen::_instance;

void LoadingScreen::Reflect(platform::TypeBuilder<LoadingScreen>& t) {
  t.Field("_canvas", &LoadingScreen::_canvas)
      .Field("_blackOverlay", &LoadingScreen::_blackOverlay)
      .Field("_background", &LoadingScreen::_background)
      .ReadOnly("Progress", &LoadingScreen::Progress)
      .ReadOnly("IsLoading", &LoadingScreen::IsLoading)
      .Op("ShowLoadingScreen", &LoadingScreen::ShowLoadingScreen)
      .Op("HideLoadingScreen", &LoadingScreen::HideLoadingScreen);
}

void LoadingScreen::SetInterstitialRequest(InterstitialRequest request) { Request() = std::move(request); }

LoadingScreen* LoadingScreen::Instance() { return _instance.Get(); }

void LoadingScreen::Awake() {
  if (LoadingScreen* live = _instance.Get(); live && live != this) {
    // One per run: the first keeps serving.
    _duplicate = true;
    // Start and OnDestroy test the flag set above, so a duplicate neither registers itself nor
    // disturbs the screen in service.
    platform::SceneObject::Destroy(Object());
    return;
  }
  _instance = this;
  // Scenes are loaded in Single mode, which would otherwise destroy this object and its coroutine
  // halfway through a sequence.
  platform::SceneObject::DontDestroyOnLoad(Object());
}

void LoadingScreen::Start() {
  if (_duplicate) return;
  const auto& handler = OskavelManager::LoadingScreenHandler();
  _handler = handler;
  handler->SetLoadingScreenInstance(std::dynamic_pointer_cast<Api::ILoadingScreen>(shared_from_this()));
}

void LoadingScreen::OnDestroy() {
  if (_duplicate) return;
  // The handler gets the null screen only if it still holds this one; a replacement set in the
  // meantime stays.
  if (auto handler = _handler.lock(); handler && handler->LoadingScreen().get() == this)
    handler->SetLoadingScreenInstance(std::make_shared<Api::NullLoadingScreen>());
  if (_instance.Get() == this) _instance.Reset();
}

void LoadingScreen::Init(std::shared_ptr<Api::ISceneLoader> sceneLoader,
                         std::shared_ptr<Ads::Api::IAdHandler> adHandler,
                         std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler) {
  _sceneLoader = std::move(sceneLoader);
  _adHandler = std::move(adHandler);
  _analyticsHandler = std::move(analyticsHandler);
}

void LoadingScreen::LoadSceneWithoutLoadingScreen(const std::string& name) {
  // The load is asked for at once, as a step would before its first wait.
  StartCoroutine(FollowLoad(StartLoad(name), nullptr));
}

void LoadingScreen::LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) {
  // A request made during a running sequence is dropped, not queued.
  if (_isLoading) return;
  BeginSequence();
  StartCoroutine(LoadingSequence(name, showAd));
}

void LoadingScreen::ShowFakeLoadingScreen(float duration, bool showAd) {
  if (_isLoading) return;
  BeginSequence();
  StartCoroutine(FakeLoadingSequence(duration, showAd));
}

void LoadingScreen::ShowLoadingScreen() {
  Switch(_canvas, true);
  Switch(_background, true);
}

void LoadingScreen::HideLoadingScreen() { Switch(_canvas, false); }

// Called before the coroutine starts, so the flag already blocks a second request in the same
// frame.
void LoadingScreen::BeginSequence() {
  _isLoading = true;
  ShowLoadingScreen();
  Switch(_blackOverlay, true);
  _currentProgress = 0;
}

// The name is taken by value because the coroutine outlives the call, and with it the caller's
// string.
platform::Sequence LoadingScreen::LoadingSequence(std::string name, bool showAd) {
  // The scene's pictures come in while the loading screen shows.
  if (_sceneLoader) platform::SceneManager::PrepareScene(name);
  co_await Wait(1);
  bool loaded = false;
  // The pointer to loaded stays valid because this coroutine's frame lives on while it awaits
  // FollowLoad.
  co_await FollowLoad(StartLoad(name), &loaded);
  co_await Closing(showAd, loaded);
}

platform::Sequence LoadingScreen::FakeLoadingSequence(float duration, bool showAd) {
  co_await FakeWait(duration);
  co_await Closing(showAd, false);
}

// The background goes first, while the black overlay still hides the scene through the ad and the
// last wait. The flag is cleared at the very end, so new requests are accepted only once the cover
// is gone.
platform::Sequence LoadingScreen::Closing(bool showAd, bool afterSceneLoad) {
  Switch(_background, false);
  if (showAd) co_await AdvertisementStep(afterSceneLoad);
  co_await Wait(_waitTime);
  Switch(_blackOverlay, false);
  HideLoadingScreen();
  _isLoading = false;
}

// The screen is logged even when there is no scene loader; the null result then tells FollowLoad
// that there is nothing to wait for.
std::shared_ptr<platform::AsyncOperation> LoadingScreen::StartLoad(const std::string& name) {
  if (_analyticsHandler) _analyticsHandler->LogScreen(name);
  if (!_sceneLoader) return nullptr;
  return _sceneLoader->LoadSceneAsync(name, Api::LoadMode::Single);
}

// A null handle skips the loop: progress jumps to 100 and loaded becomes false. It is true only
// for a finished load with no error text.
platform::Sequence LoadingScreen::FollowLoad(std::shared_ptr<platform::AsyncOperation> handle, bool* loaded) {
  while (handle && !handle->isDone) {
    _currentProgress = handle->progress * 100;
    co_await platform::NextFrame{};
  }
  _currentProgress = 100;
  if (loaded) *loaded = handle && handle->error.empty();
}

platform::Sequence LoadingScreen::FakeWait(float duration) {
  // The minimum of one second also keeps the division below away from zero.
  if (duration < 1) duration = 1;
  float counter = 0;
  bool done = false;
  while (!done) {
    counter += platform::Time::DeltaTime();
    // Clamped: a bar reading it must not overflow on the last frame.
    _currentProgress = std::min(100.0f, counter / duration * 100);
    // With a duration of 2 and frames of 0.5 seconds, progress runs 25, 50, 75, 100; a counter of
    // exactly 2 does not end the loop, so one more frame follows, where 125 is cut to 100.
    if (counter > duration) done = true;
    co_await platform::NextFrame{};
  }
  _currentProgress = 100;
}

// The wait runs its full length whether or not a request is set, and does not end early when the
// ad closes.
platform::Sequence LoadingScreen::AdvertisementStep(bool afterSceneLoad) {
  if (const InterstitialRequest& request = Request()) request(afterSceneLoad);
  co_await Wait(_adTimeOut);
}

// Counts whole frames, so it can overrun: 1 second at 0.4 per frame ends after three frames, at
// 1.2. Zero or less returns without waiting a frame.
platform::Sequence LoadingScreen::Wait(float seconds) {
  float counter = 0;
  while (counter < seconds) {
    counter += platform::Time::DeltaTime();
    co_await platform::NextFrame{};
  }
}

// Parts not assigned in the scene are skipped, so a screen without an overlay or background still
// works.
void LoadingScreen::Switch(const platform::SceneObject& object, bool on) {
  if (object) object.SetActive(on);
}

}  // namespace Oskavel::LoadingScreen::Impl
