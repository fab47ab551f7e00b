/*
 * Supplies the factory base with the key of the null analytics service, built once from the
 * class's simple name, so renaming that class changes the key.
 */
#include "kit/analytics/AnalyticsServiceFactory.h"

#include "kit/analytics/NullAnalyticsService.h"
#include "kit/common/TypeName.h"

namespace Oskavel::Analytics::Api {

AnalyticsServiceFactory::AnalyticsServiceFactory(const platform::ClassRegistry& registry)
    : DefaultFactoryBase(registry), _nullService(KeyOf(Common::TypeName::SimpleName<NullAnalyticsService>())) {}

std::string AnalyticsServiceFactory::GetNullIdentifier() const { return _nullService; }

}  // namespace Oskavel::Analytics::Api
