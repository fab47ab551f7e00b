#include "kit/RegisterKitClasses.h"

#include <memory>

#include "kit/ads/AdNetworkFactory.h"
#include "kit/ads/IAdHandler.h"
#include "kit/ads/IAdNetwork.h"
#include "kit/ads/IAdNetworkFactory.h"
#include "kit/ads/IAdNetworkInit.h"
#include "kit/ads/IBannerAd.h"
#include "kit/ads/IBannerAdEvents.h"
#include "kit/ads/IInterstitialAd.h"
#include "kit/ads/IInterstitialAdEvents.h"
#include "kit/ads/IRewardedVideoAd.h"
#include "kit/ads/IRewardedVideoAdEvents.h"
#include "kit/ads/NullAdHandler.h"
#include "kit/ads/NullAdNetwork.h"
#include "kit/ads/SingleAdvertisementHandler.h"
#include "kit/analytics/GoogleAnalyticsService.h"
#include "kit/analytics/IAnalyticsService.h"
#include "kit/analytics/NullAnalyticsService.h"
#include "kit/notifications/ILocalNotification.h"
#include "kit/notifications/INotificationService.h"
#include "kit/notifications/IRemoteNotification.h"
#include "kit/notifications/NullLocalNotificationService.h"
#include "kit/notifications/NullRemoteNotificationService.h"
#include "kit/scenes/ILoadingScreen.h"
#include "kit/scenes/ISceneLoader.h"
#include "kit/scenes/LoadingScreen.h"
#include "kit/scenes/NullLoadingScreen.h"
#include "kit/scenes/NullSceneLoader.h"
#include "kit/scenes/SceneLoader.h"

namespace Oskavel {

namespace {

using platform::ClassModule;
using platform::ClassRegistry;
using platform::Ctor;

// Within a module, the order of the candidates of one service decides what that
// service's factory gives for "default": the first candidate that is not the null
// class. Interfaces come before the classes implementing them, so that a class
// also implements everything its interfaces extend.

void RegisterAds(ClassRegistry& registry, ClassModule& m) {
  using namespace Oskavel::Ads::Api;
  using Oskavel::Ads::Impl::SingleAdvertisementHandler;

  registry.Interface<IBannerAdEvents>(m, "Oskavel.Ads.Api.IBannerAdEvents");
  registry.Interface<IBannerAd, IBannerAdEvents>(m, "Oskavel.Ads.Api.IBannerAd");
  registry.Interface<IInterstitialAdEvents>(m, "Oskavel.Ads.Api.IInterstitialAdEvents");
  registry.Interface<IInterstitialAd, IInterstitialAdEvents>(m, "Oskavel.Ads.Api.IInterstitialAd");
  registry.Interface<IRewardedVideoAdEvents>(m, "Oskavel.Ads.Api.IRewardedVideoAdEvents");
  registry.Interface<IRewardedVideoAd, IRewardedVideoAdEvents>(m, "Oskavel.Ads.Api.IRewardedVideoAd");
  registry.Interface<IAdNetworkInit>(m, "Oskavel.Ads.Api.IAdNetworkInit");
  registry.Interface<IAdNetwork, IInterstitialAd, IInterstitialAdEvents, IRewardedVideoAd, IRewardedVideoAdEvents,
                     IBannerAd, IBannerAdEvents, IAdNetworkInit>(m, "Oskavel.Ads.Api.IAdNetwork");
  registry.Interface<IAdHandler, IBannerAdEvents, IInterstitialAdEvents, IRewardedVideoAdEvents>(
      m, "Oskavel.Ads.Api.IAdHandler");

  // Handlers: the null one first, so "default" gives SingleAdvertisementHandler.
  // The start-up sequence builds that handler over the ad-network factory.
  registry.Class<NullAdHandler, IAdHandler>(m, "Oskavel.Ads.Api.NullAdHandler", Ctor<>{});
  registry.Class<SingleAdvertisementHandler, IAdHandler>(m, "Oskavel.Ads.Impl.SingleAdvertisementHandler",
                                                         Ctor<std::shared_ptr<IAdNetworkFactory>>{},
                                                         Ctor<std::shared_ptr<AdNetworkFactory>>{});

  // Networks: only the null one.
  registry.Class<NullAdNetwork, IAdNetwork>(m, "Oskavel.Ads.Api.NullAdNetwork", Ctor<>{});
}

void RegisterAnalytics(ClassRegistry& registry, ClassModule& m) {
  using namespace Oskavel::Analytics::Api;
  using Oskavel::Analytics::Impl::GoogleAnalyticsService;

  registry.Interface<IAnalyticsService>(m, "Oskavel.Analytics.Api.IAnalyticsService");
  // The placeholder before the null service, so "default" gives the placeholder.
  registry.Class<GoogleAnalyticsService, IAnalyticsService>(m, "Oskavel.Analytics.Impl.GoogleAnalyticsService",
                                                            Ctor<>{});
  registry.Class<NullAnalyticsService, IAnalyticsService>(m, "Oskavel.Analytics.Api.NullAnalyticsService", Ctor<>{});
}

void RegisterNotifications(ClassRegistry& registry, ClassModule& m) {
  using namespace Oskavel::Notifications::Api;

  registry.Interface<INotificationService>(m, "Oskavel.Notifications.Api.INotificationService");
  registry.Interface<ILocalNotification, INotificationService>(m, "Oskavel.Notifications.Api.ILocalNotification");
  registry.Interface<IRemoteNotification, INotificationService>(m, "Oskavel.Notifications.Api.IRemoteNotification");
  // One candidate each, so "default" gives the null service.
  registry.Class<NullLocalNotificationService, ILocalNotification>(
      m, "Oskavel.Notifications.Api.NullLocalNotificationService", Ctor<>{});
  registry.Class<NullRemoteNotificationService, IRemoteNotification>(
      m, "Oskavel.Notifications.Api.NullRemoteNotificationService", Ctor<>{});
}

void RegisterScenes(ClassRegistry& registry, ClassModule& m) {
  using namespace Oskavel::LoadingScreen::Api;

  registry.Interface<ISceneLoader>(m, "Oskavel.LoadingScreen.Api.ISceneLoader");
  registry.Interface<ILoadingScreen>(m, "Oskavel.LoadingScreen.Api.ILoadingScreen");
  // The null loader first, so "default" gives SceneLoader.
  registry.Class<NullSceneLoader, ISceneLoader>(m, "Oskavel.LoadingScreen.Api.NullSceneLoader", Ctor<>{});
  registry.Class<SceneLoader, ISceneLoader>(m, "Oskavel.LoadingScreen.Api.SceneLoader", Ctor<>{});
  // The loading-screen component goes before the placeholder. Start-up asks for the
  // placeholder by name, so the order is not load-bearing; the component serves only
  // when a scene holds it.
  registry.Class<Oskavel::LoadingScreen::Impl::LoadingScreen, ILoadingScreen>(
      m, "Oskavel.LoadingScreen.Impl.LoadingScreen", Ctor<>{});
  registry.Class<NullLoadingScreen, ILoadingScreen>(m, "Oskavel.LoadingScreen.Api.NullLoadingScreen", Ctor<>{});
}

}  // namespace

void RegisterKitClasses(ClassRegistry& registry) {
  if (registry.FindByFullName("Oskavel.Ads.Api.NullAdNetwork")) return;

  RegisterAds(registry, registry.AddModule("Oskavel.Ads"));
  RegisterAnalytics(registry, registry.AddModule("Oskavel.Analytics"));
  RegisterNotifications(registry, registry.AddModule("Oskavel.Notifications"));
  RegisterScenes(registry, registry.AddModule("Oskavel.Scenes"));
}

}  // namespace Oskavel
