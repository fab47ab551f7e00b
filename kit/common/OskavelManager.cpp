/*
 * Builds the kit's services on demand and hands out references to them. Each accessor goes through
 * Started, which checks the phase under one lock and, when nothing has started yet, runs Init and
 * stores its result in the process-wide State. Init works in dependency order: the ad handler and
 * the analytics handler exist before the loading-screen handler that takes both. ResetForTests
 * puts the state back to NotStarted.
 */
#include "kit/common/OskavelManager.h"

#include <any>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "kit/RegisterKitClasses.h"
#include "kit/ads/AdHandlerFactory.h"
#include "kit/ads/AdNetworkFactory.h"
#include "kit/ads/IAdNetworkFactory.h"
#include "kit/ads/OskavelAdvertisement.h"
#include "kit/analytics/AnalyticsHandler.h"
#include "kit/analytics/AnalyticsServiceFactory.h"
#include "kit/notifications/LocalNotificationFactory.h"
#include "kit/notifications/NotificationHandler.h"
#include "kit/notifications/RemoteNotificationFactory.h"
#include "kit/scenes/LoadingScreenFactory.h"
#include "kit/scenes/LoadingScreenHandler.h"
#include "kit/scenes/SceneLoaderFactory.h"

namespace Oskavel {

namespace {

struct Services {
  std::shared_ptr<Ads::Api::IAdvertisement> advertisement;
  std::shared_ptr<LoadingScreen::Api::ILoadingScreenHandler> loadingScreenHandler;
  std::shared_ptr<Notifications::Api::INotificationHandler> notificationHandler;
  std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler;
};

enum class Phase { NotStarted, Starting, Started, Failed };

struct State {
  // Recursive, so that a read from inside the start-up is told so instead of
  // waiting for itself.
  std::recursive_mutex mutex;
  Phase phase = Phase::NotStarted;
  // Set only with Phase::Failed; keeps the original exception object, so later reads rethrow it
  // with its own type.
  std::exception_ptr failure;
  // Null selects the global registry; a registry given here is used as it is, without
  // RegisterKitClasses.
  const platform::ClassRegistry* registry = nullptr;
  // Accessors return references into this member, so it must stay in place.
  Services services;
};

State& TheState() {
  // Built on first use, so a call during another file's static initialisation still finds it
  // ready.
  static State state;
  return state;
}

Services Init(const platform::ClassRegistry& registry) {
  using namespace Ads::Api;
  const std::vector<std::any> noArguments;

  // 1-3: one ad handler, over the ad-network factory, behind the facade.
  auto adNetworkFactory = std::make_shared<AdNetworkFactory>(registry);
  AdHandlerFactory adHandlerFactory(registry);
  // std::any matches the exact stored type, so the factory is converted to the interface pointer
  // before wrapping; stored as AdNetworkFactory, it would fail a cast to the interface pointer.
  std::shared_ptr<IAdHandler> adHandler =
      adHandlerFactory.GetService(OskavelManager::Default,
                                  std::vector<std::any>{std::shared_ptr<IAdNetworkFactory>(adNetworkFactory)});
  Services made;
  made.advertisement = std::make_shared<OskavelAdvertisement>(adHandler);

  // 4: local service first, remote second.
  Notifications::Api::LocalNotificationFactory localFactory(registry);
  Notifications::Api::RemoteNotificationFactory remoteFactory(registry);
  auto local = localFactory.GetService(OskavelManager::Default, noArguments);
  auto remote = remoteFactory.GetService(OskavelManager::Default, noArguments);
  made.notificationHandler = std::make_shared<Notifications::Api::NotificationHandler>(local, remote);

  // 5: this also creates the session object.
  Analytics::Api::AnalyticsServiceFactory analyticsFactory(registry);
  auto analyticsHandler = std::make_shared<Analytics::Api::AnalyticsHandler>(
      analyticsFactory.GetService(OskavelManager::Default, noArguments));
  made.analyticsHandler = analyticsHandler;

  // 6-7: the placeholder serves until the real loading screen registers itself.
  SceneLoaderFactory sceneLoaderFactory(registry);
  LoadingScreenFactory loadingScreenFactory(registry);
  auto sceneLoader = sceneLoaderFactory.GetService(OskavelManager::Default, noArguments);
  auto placeholder = loadingScreenFactory.GetService("nullloadingscreen", noArguments);
  auto loadingScreenHandler =
      std::make_shared<LoadingScreen::Api::LoadingScreenHandler>(sceneLoader, adHandler, analyticsHandler);
  // Done before Init returns, so the first reader already gets a handler with a screen set.
  loadingScreenHandler->SetLoadingScreenInstance(placeholder);
  made.loadingScreenHandler = loadingScreenHandler;
  return made;
}

const Services& Started() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  // A nested read on the starting thread passes the recursive lock and meets Starting; another
  // thread waits and then meets Started or Failed.
  switch (state.phase) {
    case Phase::Started:
      return state.services;
    case Phase::Failed:
      std::rethrow_exception(state.failure);
    case Phase::Starting:
      throw std::logic_error("OskavelManager was read during its own start-up");
    case Phase::NotStarted:
      break;
  }
  // Must precede Init: if the phase were still NotStarted, a nested read would run Init again.
  state.phase = Phase::Starting;
  try {
    const platform::ClassRegistry* registry = state.registry;
    if (!registry) {
      registry = &platform::ClassRegistry::Global();
      // Inside the try, so a registration error is also kept as the start-up's failure.
      RegisterKitClasses(platform::ClassRegistry::Global());
    }
    // Published only when complete, so no reader sees part of the kit.
    state.services = Init(*registry);
    state.phase = Phase::Started;
  } catch (...) {
    // Not retried: a second attempt would make a second session object.
    state.failure = std::current_exception();
    state.phase = Phase::Failed;
    throw;
  }
  return state.services;
}

}  // namespace

const std::shared_ptr<Ads::Api::IAdvertisement>& OskavelManager::Advertisement() { return Started().advertisement; }

const std::shared_ptr<LoadingScreen::Api::ILoadingScreenHandler>& OskavelManager::LoadingScreenHandler() {
  return Started().loadingScreenHandler;
}

const std::shared_ptr<Notifications::Api::INotificationHandler>& OskavelManager::NotificationHandler() {
  return Started().notificationHandler;
}

const std::shared_ptr<Analytics::Api::IAnalyticsHandler>& OskavelManager::AnalyticsHandler() {
  return Started().analyticsHandler;
}

void OskavelManager::ResetForTests(const platform::ClassRegistry* registry) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  // The lock alone cannot stop a reset called from within Init, since the same thread may take it
  // again.
  if (state.phase == Phase::Starting) throw std::logic_error("OskavelManager cannot be reset during its start-up");
  // Releases only the manager's own shares; an object lives on while a caller holds a copied
  // pointer.
  state.services = Services();
  state.failure = nullptr;
  state.registry = registry;
  state.phase = Phase::NotStarted;
}

}  // namespace Oskavel
