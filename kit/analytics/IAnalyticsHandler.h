#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Oskavel::Analytics::Api {

// What the rest of the program reports usage through; it has the operations of
// IAnalyticsService, with the same meaning.
class IAnalyticsHandler {
 public:
  virtual ~IAnalyticsHandler() = default;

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
