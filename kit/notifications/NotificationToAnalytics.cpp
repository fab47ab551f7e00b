/*
 * Both launch operations, and the optional report at the start, end in Report, which differs only
 * by the action text it is given.
 */
#include "kit/notifications/NotificationToAnalytics.h"

#include <optional>

#include "kit/common/OskavelManager.h"
#include "platform/reflect/TypeBuilder.h"

namespace Oskavel::Notifications::Api {

void NotificationToAnalytics::Reflect(platform::TypeBuilder<NotificationToAnalytics>& t) {
  t.Field("_debug", &NotificationToAnalytics::_debug)
      .Op("LaunchedWithLocal", &NotificationToAnalytics::LaunchedWithLocal)
      .Op("LaunchedWithRemote", &NotificationToAnalytics::LaunchedWithRemote);
}

void NotificationToAnalytics::Start() {
  if (_debug) Report(Local);
}

void NotificationToAnalytics::LaunchedWithLocal() { Report(Local); }
void NotificationToAnalytics::LaunchedWithRemote() { Report(Remote); }

// The handler is fetched on first use and then kept. If none is available the event is dropped,
// not queued, and the next report tries the lookup again.
void NotificationToAnalytics::Report(const std::string& action) {
  if (!_analyticsHandler) _analyticsHandler = OskavelManager::AnalyticsHandler();
  if (_analyticsHandler) _analyticsHandler->LogEvent(std::string(Category), action, std::nullopt, 0);
}

}  // namespace Oskavel::Notifications::Api
