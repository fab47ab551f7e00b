#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Oskavel::Analytics::Api {

// An analytics back end. Every report is accepted; absent strings are allowed
// (std::nullopt), since callers report, for instance, an event without a label.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  virtual void LogEvent(const std::optional<std::string>& eventCategory, const std::optional<std::string>& eventAction,
                        const std::optional<std::string>& eventLabel, std::int64_t value) = 0;
  virtual void LogException(const std::optional<std::string>& exceptionDescription, bool isFatal) = 0;
  virtual void LogScreen(const std::optional<std::string>& title) = 0;
  virtual void LogSocial(const std::optional<std::string>& socialNetwork,
                         const std::optional<std::string>& socialAction,
                         const std::optional<std::string>& socialTarget) = 0;
  virtual void StartSession() = 0;
  virtual void StopSession() = 0;
};

}  // namespace Oskavel::Analytics::Api
