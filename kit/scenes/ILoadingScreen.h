#pragma once
#include <memory>
#include <string>

#include "kit/ads/IAdHandler.h"
#include "kit/analytics/IAnalyticsHandler.h"
#include "kit/scenes/ISceneLoader.h"

namespace Oskavel::LoadingScreen::Api {

// Loads scenes with or without a covering screen and an interstitial. The
// loading-screen handler hands it its services through Init before any request.
class ILoadingScreen {
 public:
  virtual ~ILoadingScreen() = default;

  // Loading progress as the screen reports it.
  virtual float Progress() const = 0;
  virtual void Init(std::shared_ptr<ISceneLoader> sceneLoader, std::shared_ptr<Ads::Api::IAdHandler> adHandler,
                    std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler) = 0;
  virtual void LoadSceneWithoutLoadingScreen(const std::string& name) = 0;
  virtual void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) = 0;
  virtual void ShowFakeLoadingScreen(float duration, bool showAd) = 0;
  virtual void ShowLoadingScreen() = 0;
  virtual void HideLoadingScreen() = 0;
};

}  // namespace Oskavel::LoadingScreen::Api
