/*
 * Hands fifteen component types to the engine's process-wide type registry, one Register call per
 * type. Each type goes in as a template argument, so the function passes no component object and
 * takes nothing from its caller. A new component that scene files must be able to name needs its
 * own line in this list, because nothing here discovers types by itself.
 */
#include "kit/RegisterKitComponents.h"

#include "kit/analytics/AnalyticsBehaviourBase.h"
#include "kit/analytics/AnalyticsBehaviourSession.h"
#include "kit/ads/AdHandlerDebugger.h"
#include "kit/notifications/NotificationBridgeBase.h"
#include "kit/notifications/NotificationToAnalytics.h"
#include "kit/notifications/NotificationToggleButton.h"
#include "kit/ui/ButtonBase.h"
#include "kit/ui/ImageBase.h"
#include "kit/ui/TextBase.h"
#include "kit/ui/ToggleBase.h"
#include "kit/ui/UIComponent.h"
#include "kit/scenes/AutomaticSceneSwitch.h"
#include "kit/scenes/LoadingProgressBar.h"
#include "kit/scenes/LoadingScreen.h"
#include "kit/scenes/SwitchScene.h"
#include "platform/reflect/TypeRegistry.h"

namespace Oskavel {

void RegisterKitComponents() {
  auto& types = platform::TypeRegistry::Global();
  types.Register<Oskavel::Analytics::Api::AnalyticsBehaviourBase>();
  types.Register<Oskavel::Analytics::Api::AnalyticsBehaviourSession>();
  types.Register<Oskavel::UI::Api::UIComponent>();
  types.Register<Oskavel::UI::Api::ButtonBase>();
  types.Register<Oskavel::UI::Api::ImageBase>();
  types.Register<Oskavel::UI::Api::TextBase>();
  types.Register<Oskavel::UI::Api::ToggleBase>();
  types.Register<Oskavel::Notifications::Api::NotificationBridgeBase>();
  types.Register<Oskavel::Notifications::Api::NotificationToAnalytics>();
  types.Register<Oskavel::Notifications::UI::NotificationToggleButton>();
  types.Register<Oskavel::Ads::Debugging::AdHandlerDebugger>();
  // LoadingScreen is also entered in the class registry by RegisterKitClasses, as a candidate for
  // ILoadingScreen. That entry serves factories and this one serves scene files, so removing
  // either leaves the other in place.
  types.Register<Oskavel::LoadingScreen::Impl::LoadingScreen>();
  types.Register<Oskavel::LoadingScreen::Impl::LoadingProgressBar>();
  types.Register<Oskavel::HouseAds::Api::SwitchScene>();
  types.Register<Oskavel::HouseAds::Api::AutomaticSceneSwitch>();
}

}  // namespace Oskavel
