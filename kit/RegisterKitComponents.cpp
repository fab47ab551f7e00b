#include "kit/RegisterKitComponents.h"

#include "kit/analytics/AnalyticsBehaviourBase.h"
#include "kit/analytics/AnalyticsBehaviourSession.h"
#include "platform/reflect/TypeRegistry.h"

void RegisterKitComponents() {
  auto& types = platform::TypeRegistry::Global();
  types.Register<Oskavel::Analytics::Api::AnalyticsBehaviourBase>();
  types.Register<Oskavel::Analytics::Api::AnalyticsBehaviourSession>();
}
