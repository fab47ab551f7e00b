#pragma once
#include <string>

#include "kit/analytics/IAnalyticsService.h"
#include "kit/common/impl/DefaultFactoryBase.h"
#include "platform/registry/ClassRegistry.h"

namespace Oskavel::Analytics::Api {

// Chooses the analytics service among the registered IAnalyticsService classes;
// NullAnalyticsService is the fallback.
class AnalyticsServiceFactory : public Common::Impl::DefaultFactoryBase<IAnalyticsService> {
 public:
  explicit AnalyticsServiceFactory(const platform::ClassRegistry& registry = platform::ClassRegistry::Global());

  std::string GetNullIdentifier() const override;

 private:
  std::string _nullService;
};

}  // namespace Oskavel::Analytics::Api
