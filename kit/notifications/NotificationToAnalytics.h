#pragma once
#include <memory>
#include <string>

#include "kit/analytics/IAnalyticsHandler.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Oskavel::Notifications::Api {

// Reports launches from a notification as analytics events; scenes bind the bridge's
// launch events to these operations.
class NotificationToAnalytics : public platform::Component {
 public:
  static constexpr const char* Category = "Launched With Notification";
  static constexpr const char* Local = "Local";
  static constexpr const char* Remote = "Remote";

  static void Reflect(platform::TypeBuilder<NotificationToAnalytics>& t);
  void Start() override;

  void LaunchedWithLocal();
  void LaunchedWithRemote();

  // Reports one local launch at the start (a test hook).
  bool _debug = false;

 private:
  void Report(const std::string& action);

  std::shared_ptr<Analytics::Api::IAnalyticsHandler> _analyticsHandler;
};

}  // namespace Oskavel::Notifications::Api
