#pragma once
#include <memory>
#include <string>

#include "kit/ads/IAdHandler.h"
#include "kit/analytics/IAnalyticsHandler.h"
#include "kit/scenes/ILoadingScreen.h"
#include "kit/scenes/ISceneLoader.h"

namespace Oskavel::LoadingScreen::Api {

// The placeholder in force until the real loading screen registers: it shows
// nothing, and every load asks for an interstitial, reports the screen and loads
// the scene at once, replacing the loaded ones.
class NullLoadingScreen : public ILoadingScreen {
 public:
  float Progress() const override;
  void Init(std::shared_ptr<ISceneLoader> sceneLoader, std::shared_ptr<Ads::Api::IAdHandler> adHandler,
            std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler) override;
  // Throws NullReferenceError, before doing anything, when a service is missing.
  void LoadSceneWithoutLoadingScreen(const std::string& name) override;
  // The same as LoadSceneWithoutLoadingScreen: the interstitial is asked for anyway.
  void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) override;
  void ShowFakeLoadingScreen(float duration, bool showAd) override;
  void ShowLoadingScreen() override;
  void HideLoadingScreen() override;

 private:
  std::shared_ptr<ISceneLoader> _sceneLoader;
  std::shared_ptr<Ads::Api::IAdHandler> _adHandler;
  std::shared_ptr<Analytics::Api::IAnalyticsHandler> _analyticsHandler;
};

}  // namespace Oskavel::LoadingScreen::Api
