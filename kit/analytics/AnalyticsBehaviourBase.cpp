/*
 * Fetches the analytics handler in Start, so a derived class must call this Start before it uses
 * _analytics.
 */
#include "kit/analytics/AnalyticsBehaviourBase.h"

#include "kit/common/OskavelManager.h"

namespace Oskavel::Analytics::Api {

void AnalyticsBehaviourBase::Start() { _analytics = OskavelManager::AnalyticsHandler(); }

}  // namespace Oskavel::Analytics::Api
