/*
 * Holds one loading screen and three services, and passes requests through to that screen. The
 * constructor rejects a missing service, so whatever SetLoadingScreenInstance passes to Init is
 * never null. A screen has to be registered before the first request, because the requests reach
 * it through Current, which throws when there is none.
 */
#include "kit/scenes/LoadingScreenHandler.h"

#include <utility>

#include "kit/common/ArgumentNullError.h"
#include "kit/common/NullReferenceError.h"

namespace Oskavel::LoadingScreen::Api {

namespace {

// Lets the constructor check each pointer inside the initializer list, which the const members
// require. Members initialize in declaration order, so with several services missing the error
// names the first: sceneLoader, then adHandler, then analyticsHandler.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> service, const char* name) {
  if (!service) throw Common::ArgumentNullError(name);
  return service;
}

}  // namespace

LoadingScreenHandler::LoadingScreenHandler(std::shared_ptr<ISceneLoader> sceneLoader,
                                           std::shared_ptr<Ads::Api::IAdHandler> adHandler,
                                           std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler)
    : _sceneLoader(Required(std::move(sceneLoader), "sceneLoader")),
      _adHandler(Required(std::move(adHandler), "adHandler")),
      _analyticsHandler(Required(std::move(analyticsHandler), "analyticsHandler")) {}

std::shared_ptr<ILoadingScreen> LoadingScreenHandler::LoadingScreen() const { return _loadingScreen; }

float LoadingScreenHandler::Progress() const { return 0; }

void LoadingScreenHandler::SetLoadingScreenInstance(std::shared_ptr<ILoadingScreen> instance) {
  if (!instance) throw Common::ArgumentNullError("instance");
  // The new screen is current before Init runs, so a request made through this handler during Init
  // already reaches it.
  _loadingScreen = std::move(instance);
  _loadingScreen->Init(_sceneLoader, _adHandler, _analyticsHandler);
}

void LoadingScreenHandler::LoadSceneWithoutLoadingScreen(const std::string& name) {
  Current().LoadSceneWithoutLoadingScreen(name);
}

void LoadingScreenHandler::LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) {
  Current().LoadSceneAndShowLoadingScreen(name, showAd);
}

void LoadingScreenHandler::ShowFakeLoadingScreen(float duration, bool showAd) {
  Current().ShowFakeLoadingScreen(duration, showAd);
}

void LoadingScreenHandler::ShowLoadingScreen() { Current().ShowLoadingScreen(); }

void LoadingScreenHandler::HideLoadingScreen() { Current().HideLoadingScreen(); }

// The reference stays good only while the screen is registered here or owned elsewhere; don't keep
// it beyond the request.
ILoadingScreen& LoadingScreenHandler::Current() const {
  if (!_loadingScreen) throw Common::NullReferenceError("_loadingScreen");
  return *_loadingScreen;
}

}  // namespace Oskavel::LoadingScreen::Api
