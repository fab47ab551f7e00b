#pragma once
#include <memory>

#include "kit/analytics/IAnalyticsHandler.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Oskavel::Analytics::Api {

// A scene component that reports through the kit's analytics handler, which it
// takes from OskavelManager when it starts (starting the kit if need be).
class AnalyticsBehaviourBase : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<AnalyticsBehaviourBase>&) {}

  void Start() override;

 protected:
  std::shared_ptr<IAnalyticsHandler> _analytics;
};

}  // namespace Oskavel::Analytics::Api
