/*
 * Implements the analytics calls with empty bodies, so a call has no effect, cannot throw and
 * needs no order: StopSession may come without StartSession.
 */
#include "kit/analytics/GoogleAnalyticsService.h"

namespace Oskavel::Analytics::Impl {

// Parameters stay unnamed because nothing reads them; std::nullopt needs no check.
void GoogleAnalyticsService::LogEvent(const std::optional<std::string>&, const std::optional<std::string>&,
                                      const std::optional<std::string>&, std::int64_t) {}
void GoogleAnalyticsService::LogException(const std::optional<std::string>&, bool) {}
void GoogleAnalyticsService::LogScreen(const std::optional<std::string>&) {}
void GoogleAnalyticsService::LogSocial(const std::optional<std::string>&, const std::optional<std::string>&,
                                       const std::optional<std::string>&) {}
void GoogleAnalyticsService::StartSession() {}
void GoogleAnalyticsService::StopSession() {}

}  // namespace Oskavel::Analytics::Impl
