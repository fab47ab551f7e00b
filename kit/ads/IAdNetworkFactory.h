/*
 * Lets an ad handler obtain its network without depending on the concrete factory;
 * AdNetworkFactory implements it and also runs Init on the network it returns.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "kit/ads/IAdNetwork.h"
#include "kit/common/ObjectList.h"

namespace Oskavel::Ads::Api {

class IAdNetworkFactory {
 public:
  virtual ~IAdNetworkFactory() = default;

  virtual std::shared_ptr<IAdNetwork> GetService(const std::optional<std::string>& description,
                                                 const Common::ObjectList& parameters) const = 0;
};

}  // namespace Oskavel::Ads::Api
