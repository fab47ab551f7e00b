#pragma once
#include <functional>
#include <memory>
#include <string>

#include "kit/ads/IAdHandler.h"
#include "kit/analytics/IAnalyticsHandler.h"
#include "kit/scenes/ILoadingScreen.h"
#include "kit/scenes/ILoadingScreenHandler.h"
#include "kit/scenes/ISceneLoader.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Sequence.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Oskavel::LoadingScreen::Impl {

// The run's loading screen: a canvas with a background and a black overlay that
// covers scene changes while the next scene loads, optionally with an interstitial
// once it has loaded. It survives scene loads; a copy that a later scene brings
// removes itself. On its first frame it registers with the kit's loading-screen
// handler, so every loading request of the kit reaches it from then on.
//
// Keep the component on an object above `_canvas`: switching the canvas off must
// not stop the sequences.
class LoadingScreen : public platform::Component, public Api::ILoadingScreen {
 public:
  static void Reflect(platform::TypeBuilder<LoadingScreen>& t);

  // Seconds of the closing pause, and of the wait after asking for the interstitial.
  static constexpr float _waitTime = 0.5f;
  static constexpr float _adTimeOut = 0.5f;

  // What the advertisement step calls. The game sets it (the kit cannot see the
  // game's ad handler); without one the step only waits. `afterSceneLoad` is false
  // for a fake screen and for a load that failed: the scene beneath is the one the
  // player was in.
  using InterstitialRequest = std::function<void(bool afterSceneLoad)>;
  static void SetInterstitialRequest(InterstitialRequest request);

  // The copy that serves the run; null before it wakes and once it is gone.
  static LoadingScreen* Instance();

  void Awake() override;
  void Start() override;
  // A screen that goes while it serves hands the handler back to the placeholder, so
  // that later loads still happen.
  void OnDestroy() override;

  float Progress() const override { return _currentProgress; }
  void Init(std::shared_ptr<Api::ISceneLoader> sceneLoader, std::shared_ptr<Ads::Api::IAdHandler> adHandler,
            std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler) override;
  // Never dropped: nothing is shown, no interstitial, and the guard is left alone.
  void LoadSceneWithoutLoadingScreen(const std::string& name) override;
  // Dropped while a sequence runs. The guard and the cover go up at the call, so a
  // second request in the same frame is dropped too.
  void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) override;
  // Durations under one second count as one second.
  void ShowFakeLoadingScreen(float duration, bool showAd) override;
  void ShowLoadingScreen() override;
  void HideLoadingScreen() override;

  bool IsLoading() const { return _isLoading; }

  platform::SceneObject _canvas;
  platform::SceneObject _blackOverlay;
  platform::SceneObject _background;

 private:
  // The steps; each one waits frame by frame on its own counter of frame time.
  platform::Sequence LoadingSequence(std::string name, bool showAd);
  platform::Sequence FakeLoadingSequence(float duration, bool showAd);
  // The scene-load step: reported and asked for at once, then followed until done.
  std::shared_ptr<platform::AsyncOperation> StartLoad(const std::string& name);
  platform::Sequence FollowLoad(std::shared_ptr<platform::AsyncOperation> handle, bool* loaded);
  platform::Sequence FakeWait(float duration);
  platform::Sequence AdvertisementStep(bool afterSceneLoad);
  platform::Sequence Wait(float seconds);
  platform::Sequence Closing(bool showAd, bool afterSceneLoad);

  void BeginSequence();
  static void Switch(const platform::SceneObject& object, bool on);

  float _currentProgress = 0;
  std::shared_ptr<Api::ISceneLoader> _sceneLoader;
  std::shared_ptr<Ads::Api::IAdHandler> _adHandler;
  std::shared_ptr<Analytics::Api::IAnalyticsHandler> _analyticsHandler;
  bool _isLoading = false;
  bool _duplicate = false;
  std::weak_ptr<Api::ILoadingScreenHandler> _handler;

  static platform::Ref<LoadingScreen> _instance;
};

}  // namespace Oskavel::LoadingScreen::Impl
