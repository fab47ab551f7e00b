#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "kit/analytics/IAnalyticsService.h"

namespace Oskavel::Analytics::Impl {

// Stands in for an outside analytics service and bears its name, but sends
// nothing anywhere: every report is dropped on the device.
class GoogleAnalyticsService : public Api::IAnalyticsService {
 public:
  void LogEvent(const std::optional<std::string>& eventCategory, const std::optional<std::string>& eventAction,
                const std::optional<std::string>& eventLabel, std::int64_t value) override;
  void LogException(const std::optional<std::string>& exceptionDescription, bool isFatal) override;
  void LogScreen(const std::optional<std::string>& title) override;
  void LogSocial(const std::optional<std::string>& socialNetwork, const std::optional<std::string>& socialAction,
                 const std::optional<std::string>& socialTarget) override;
  void StartSession() override;
  void StopSession() override;
};

}  // namespace Oskavel::Analytics::Impl
