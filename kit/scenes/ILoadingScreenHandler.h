#pragma once
#include <memory>
#include <string>

#include "kit/scenes/ILoadingScreen.h"

namespace Oskavel::LoadingScreen::Api {

// What callers use to change scenes: it keeps the current loading screen and
// passes every request on to it.
class ILoadingScreenHandler {
 public:
  virtual ~ILoadingScreenHandler() = default;

  virtual std::shared_ptr<ILoadingScreen> LoadingScreen() const = 0;
  virtual float Progress() const = 0;
  // Replaces the current loading screen; the new one gets the handler's services first.
  virtual void SetLoadingScreenInstance(std::shared_ptr<ILoadingScreen> instance) = 0;
  virtual void LoadSceneWithoutLoadingScreen(const std::string& name) = 0;
  virtual void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) = 0;
  virtual void ShowFakeLoadingScreen(float duration, bool showAd) = 0;
  virtual void ShowLoadingScreen() = 0;
  virtual void HideLoadingScreen() = 0;
};

}  // namespace Oskavel::LoadingScreen::Api
