/*
 * Supplies the key of the null handler and leaves the choice of a class to DefaultFactoryBase. The
 * key is worked out once, in the constructor, from the simple name of NullAdHandler.
 */
#include "kit/ads/AdHandlerFactory.h"

#include "kit/ads/NullAdHandler.h"
#include "kit/common/TypeName.h"

namespace Oskavel::Ads::Api {

AdHandlerFactory::AdHandlerFactory(const platform::ClassRegistry& registry)
    : DefaultFactoryBase(registry), _nullAdHandler(KeyOf(Common::TypeName::SimpleName<NullAdHandler>())) {}

std::string AdHandlerFactory::GetNullIdentifier() const { return _nullAdHandler; }

std::shared_ptr<IAdHandler> AdHandlerFactory::GetService(const std::optional<std::string>& description,
                                                         const Common::ObjectList& parameters) const {
  // The parameters go on unchanged, unlike in AdNetworkFactory, which keeps them for Init.
  return DefaultFactoryBase::GetService(description, parameters);
}

}  // namespace Oskavel::Ads::Api
