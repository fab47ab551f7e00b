#pragma once
#include <memory>

#include "kit/ads/IAdvertisement.h"
#include "kit/analytics/IAnalyticsHandler.h"
#include "kit/notifications/INotificationHandler.h"
#include "kit/scenes/ILoadingScreenHandler.h"
#include "platform/registry/ClassRegistry.h"

namespace Oskavel {

// The kit's access point. The first read of any of its four services runs the
// kit's start-up once: it picks each service's implementation through the
// factories and wires them together; the advertisement facade and the
// loading-screen handler share one ad handler. The services then live until the
// program ends.
//
// Start-up needs a current engine: the analytics handler creates its session
// object there, and the notification handler reads the stored settings. An error
// during start-up reaches the first reader, and every later read throws it again.
// Reading the manager from inside its own start-up throws std::logic_error.
class OskavelManager {
 public:
  static constexpr const char* Default = "default";

  OskavelManager() = delete;

  static const std::shared_ptr<Ads::Api::IAdvertisement>& Advertisement();
  static const std::shared_ptr<LoadingScreen::Api::ILoadingScreenHandler>& LoadingScreenHandler();
  static const std::shared_ptr<Notifications::Api::INotificationHandler>& NotificationHandler();
  static const std::shared_ptr<Analytics::Api::IAnalyticsHandler>& AnalyticsHandler();

  // For tests only; the game never calls it. Drops the four services (references
  // obtained earlier then read as empty) and lets the next read start the kit
  // again, in the engine current at that read. The next start-up takes its classes
  // from `registry`, which must outlive that start-up only; without one it takes
  // the global registry and registers the kit's classes there. Objects the earlier
  // start-up made in an engine (the session object) stay in that engine.
  static void ResetForTests(const platform::ClassRegistry* registry = nullptr);
};

}  // namespace Oskavel
