#pragma once
#include <memory>
#include <optional>
#include <string>

#include "kit/ads/IAdNetwork.h"
#include "kit/ads/IAdNetworkFactory.h"
#include "kit/common/impl/DefaultFactoryBase.h"
#include "platform/registry/ClassRegistry.h"

namespace Oskavel::Ads::Api {

// Chooses the ad network among the registered IAdNetwork classes; NullAdNetwork is
// the fallback. Networks are always built without arguments: the caller's
// parameters go to Init, and only when a network was produced.
class AdNetworkFactory : public Common::Impl::DefaultFactoryBase<IAdNetwork>, public IAdNetworkFactory {
 public:
  explicit AdNetworkFactory(const platform::ClassRegistry& registry = platform::ClassRegistry::Global());

  std::string GetNullIdentifier() const override;
  std::shared_ptr<IAdNetwork> GetService(const std::optional<std::string>& description,
                                         const Common::ObjectList& parameters) const override;

 private:
  std::string _nullNetwork;
};

}  // namespace Oskavel::Ads::Api
