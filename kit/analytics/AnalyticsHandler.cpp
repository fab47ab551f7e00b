/*
 * Passes each report and the session calls to one analytics service unchanged; an absent optional
 * reaches the service as absent. The constructor also creates the session component, whose Start
 * and OnDestroy call StartSession and StopSession on the handler it gets from OskavelManager.
 */
#include "kit/analytics/AnalyticsHandler.h"

#include <utility>

#include "kit/analytics/AnalyticsBehaviourSession.h"
#include "kit/common/ArgumentNullError.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace Oskavel::Analytics::Api {

namespace {

// Runs in the initializer list, as the const member cannot be set later, so a null service throws
// before the constructor's body.
std::shared_ptr<IAnalyticsService> Required(std::shared_ptr<IAnalyticsService> service) {
  if (!service) throw Common::ArgumentNullError("analyticsService");
  return service;
}

}  // namespace

AnalyticsHandler::AnalyticsHandler(std::shared_ptr<IAnalyticsService> analyticsService)
    : _analyticsService(Required(std::move(analyticsService))) {
  // The component asks for the handler in Start, not in Awake, so creating it here does not need
  // the handler to be finished.
  platform::SceneObject::Create("AnalyticsBehaviourSession").AddComponent<AnalyticsBehaviourSession>();
}

void AnalyticsHandler::LogEvent(const std::optional<std::string>& eventCategory,
                                const std::optional<std::string>& eventAction,
                                const std::optional<std::string>& eventLabel, std::int64_t value) {
  _analyticsService->LogEvent(eventCategory, eventAction, eventLabel, value);
}

void AnalyticsHandler::LogException(const std::optional<std::string>& exceptionDescription, bool isFatal) {
  _analyticsService->LogException(exceptionDescription, isFatal);
}

void AnalyticsHandler::LogScreen(const std::optional<std::string>& title) { _analyticsService->LogScreen(title); }

void AnalyticsHandler::LogSocial(const std::optional<std::string>& socialNetwork,
                                 const std::optional<std::string>& socialAction,
                                 const std::optional<std::string>& socialTarget) {
  _analyticsService->LogSocial(socialNetwork, socialAction, socialTarget);
}

void AnalyticsHandler::StartSession() { _analyticsService->StartSession(); }

void AnalyticsHandler::StopSession() { _analyticsService->StopSession(); }

}  // namespace Oskavel::Analytics::Api
