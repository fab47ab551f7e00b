#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "kit/analytics/IAnalyticsHandler.h"
#include "kit/analytics/IAnalyticsService.h"

namespace Oskavel::Analytics::Api {

// Forwards every report to the analytics service it was built with.
//
// Building it also creates the "AnalyticsBehaviourSession" object in the current
// engine, which opens the session on its first frame and closes it when destroyed.
class AnalyticsHandler : public IAnalyticsHandler {
 public:
  // Throws ArgumentNullError without a service, before creating the session object.
  explicit AnalyticsHandler(std::shared_ptr<IAnalyticsService> analyticsService);

  const std::shared_ptr<IAnalyticsService>& AnalyticsService() const { return _analyticsService; }

  void LogEvent(const std::optional<std::string>& eventCategory, const std::optional<std::string>& eventAction,
                const std::optional<std::string>& eventLabel, std::int64_t value) override;
  void LogException(const std::optional<std::string>& exceptionDescription, bool isFatal) override;
  void LogScreen(const std::optional<std::string>& title) override;
  void LogSocial(const std::optional<std::string>& socialNetwork, const std::optional<std::string>& socialAction,
                 const std::optional<std::string>& socialTarget) override;
  void StartSession() override;
  void StopSession() override;

 private:
  const std::shared_ptr<IAnalyticsService> _analyticsService;
};

}  // namespace Oskavel::Analytics::Api
