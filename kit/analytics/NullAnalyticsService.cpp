/*
 * Gives the analytics interface empty bodies, so a holder of this service can make its calls
 * without a null test and nothing is recorded.
 */
#include "kit/analytics/NullAnalyticsService.h"

namespace Oskavel::Analytics::Api {

void NullAnalyticsService::LogEvent(const std::optional<std::string>&, const std::optional<std::string>&,
                                    const std::optional<std::string>&, std::int64_t) {}
void NullAnalyticsService::LogException(const std::optional<std::string>&, bool) {}
void NullAnalyticsService::LogScreen(const std::optional<std::string>&) {}
void NullAnalyticsService::LogSocial(const std::optional<std::string>&, const std::optional<std::string>&,
                                     const std::optional<std::string>&) {}
// No session state is kept, so repeated or unpaired calls change nothing.
void NullAnalyticsService::StartSession() {}
void NullAnalyticsService::StopSession() {}

}  // namespace Oskavel::Analytics::Api
