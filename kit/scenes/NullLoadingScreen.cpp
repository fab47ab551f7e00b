#include "kit/scenes/NullLoadingScreen.h"

#include <utility>

#include "kit/common/KitCallbacks.h"
#include "kit/common/NullReferenceError.h"

namespace Oskavel::LoadingScreen::Api {

namespace {

using Common::NotificationCallback;

// Made once and shared by every placeholder, so that each request hands the ad
// handler the same two callbacks.
const NotificationCallback& OnClosed() {
  static const NotificationCallback callback = NotificationCallback::Function([] {});
  return callback;
}

const NotificationCallback& OnFailed() {
  static const NotificationCallback callback = NotificationCallback::Function([] {});
  return callback;
}

}  // namespace

float NullLoadingScreen::Progress() const { return 0; }

void NullLoadingScreen::Init(std::shared_ptr<ISceneLoader> sceneLoader, std::shared_ptr<Ads::Api::IAdHandler> adHandler,
                             std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler) {
  _sceneLoader = std::move(sceneLoader);
  _adHandler = std::move(adHandler);
  _analyticsHandler = std::move(analyticsHandler);
}

void NullLoadingScreen::LoadSceneWithoutLoadingScreen(const std::string& name) {
  // All three are checked first: an interstitial without the load would be worse
  // than nothing.
  if (!_adHandler) throw Common::NullReferenceError("_adHandler");
  if (!_analyticsHandler) throw Common::NullReferenceError("_analyticsHandler");
  if (!_sceneLoader) throw Common::NullReferenceError("_sceneLoader");

  _adHandler->ShowInterstitialAd(OnClosed(), OnFailed());
  _analyticsHandler->LogScreen(name);
  _sceneLoader->LoadScene(name, LoadMode::Single);
}

void NullLoadingScreen::LoadSceneAndShowLoadingScreen(const std::string& name, bool) {
  LoadSceneWithoutLoadingScreen(name);
}

void NullLoadingScreen::ShowFakeLoadingScreen(float, bool) {}
void NullLoadingScreen::ShowLoadingScreen() {}
void NullLoadingScreen::HideLoadingScreen() {}

}  // namespace Oskavel::LoadingScreen::Api
