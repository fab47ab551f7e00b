#pragma once
#include <memory>
#include <string>

#include "kit/ads/IAdHandler.h"
#include "kit/analytics/IAnalyticsHandler.h"
#include "kit/scenes/ILoadingScreen.h"
#include "kit/scenes/ILoadingScreenHandler.h"
#include "kit/scenes/ISceneLoader.h"

namespace Oskavel::LoadingScreen::Api {

// Keeps the current loading screen, hands it the scene loader, the shared ad
// handler and the analytics handler, and forwards every request to it unchanged.
// The most recently registered screen serves; earlier ones are dropped.
class LoadingScreenHandler : public ILoadingScreenHandler {
 public:
  // Throws ArgumentNullError for an absent service: every screen it is handed to
  // would fail on its first request.
  LoadingScreenHandler(std::shared_ptr<ISceneLoader> sceneLoader, std::shared_ptr<Ads::Api::IAdHandler> adHandler,
                       std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler);

  std::shared_ptr<ILoadingScreen> LoadingScreen() const override;
  // Always 0; the screen's own progress is LoadingScreen()->Progress().
  float Progress() const override;
  // Throws ArgumentNullError for an absent instance and keeps the current one.
  void SetLoadingScreenInstance(std::shared_ptr<ILoadingScreen> instance) override;
  // The requests below throw NullReferenceError while no screen is registered.
  void LoadSceneWithoutLoadingScreen(const std::string& name) override;
  void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) override;
  void ShowFakeLoadingScreen(float duration, bool showAd) override;
  void ShowLoadingScreen() override;
  void HideLoadingScreen() override;

 private:
  ILoadingScreen& Current() const;

  std::shared_ptr<ILoadingScreen> _loadingScreen;
  const std::shared_ptr<ISceneLoader> _sceneLoader;
  const std::shared_ptr<Ads::Api::IAdHandler> _adHandler;
  const std::shared_ptr<Analytics::Api::IAnalyticsHandler> _analyticsHandler;
};

}  // namespace Oskavel::LoadingScreen::Api
