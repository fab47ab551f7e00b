/*
 * Builds an ad network through DefaultFactoryBase, then initialises it with the caller's
 * parameters before handing it out.
 */
#include "kit/ads/AdNetworkFactory.h"

#include <any>
#include <vector>

#include "kit/ads/NullAdNetwork.h"
#include "kit/common/TypeName.h"

namespace Oskavel::Ads::Api {

AdNetworkFactory::AdNetworkFactory(const platform::ClassRegistry& registry)
    : DefaultFactoryBase(registry), _nullNetwork(KeyOf(Common::TypeName::SimpleName<NullAdNetwork>())) {}

std::string AdNetworkFactory::GetNullIdentifier() const { return _nullNetwork; }

std::shared_ptr<IAdNetwork> AdNetworkFactory::GetService(const std::optional<std::string>& description,
                                                         const Common::ObjectList& parameters) const {
  // The empty list keeps the caller's parameters out of the choice of a constructor; registered
  // networks such as NullAdNetwork take no arguments.
  std::shared_ptr<IAdNetwork> network = DefaultFactoryBase::GetService(description, std::vector<std::any>{});
  if (network) network->Init(parameters);
  return network;
}

}  // namespace Oskavel::Ads::Api
