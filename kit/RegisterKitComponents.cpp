#include "kit/RegisterKitComponents.h"

#include "kit/analytics/AnalyticsBehaviourBase.h"
#include "kit/analytics/AnalyticsBehaviourSession.h"
#include "kit/scenes/AutomaticSceneSwitch.h"
#include "kit/scenes/LoadingProgressBar.h"
#include "kit/scenes/LoadingScreen.h"
#include "kit/scenes/SwitchScene.h"
#include "platform/reflect/TypeRegistry.h"

void RegisterKitComponents() {
  auto& types = platform::TypeRegistry::Global();
  types.Register<Oskavel::Analytics::Api::AnalyticsBehaviourBase>();
  types.Register<Oskavel::Analytics::Api::AnalyticsBehaviourSession>();
  types.Register<Oskavel::LoadingScreen::Impl::LoadingScreen>();
  types.Register<Oskavel::LoadingScreen::Impl::LoadingProgressBar>();
  types.Register<Oskavel::HouseAds::Api::SwitchScene>();
  types.Register<Oskavel::HouseAds::Api::AutomaticSceneSwitch>();
}
