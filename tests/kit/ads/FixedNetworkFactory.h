#pragma once
// A network factory for tests that hands out one given network and notes what it
// was asked for.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/ads/IAdNetworkFactory.h"

namespace ads_test {

class FixedNetworkFactory : public Oskavel::Ads::Api::IAdNetworkFactory {
 public:
  explicit FixedNetworkFactory(std::shared_ptr<Oskavel::Ads::Api::IAdNetwork> network) : network_(std::move(network)) {}

  std::shared_ptr<Oskavel::Ads::Api::IAdNetwork> GetService(
      const std::optional<std::string>& description, const Oskavel::Common::ObjectList& parameters) const override {
    descriptions.push_back(description.value_or("<null>"));
    parameterCounts.push_back(parameters ? static_cast<int>(parameters->size()) : -1);
    return network_;
  }

  mutable std::vector<std::string> descriptions;
  mutable std::vector<int> parameterCounts;  // -1 for no list

 private:
  std::shared_ptr<Oskavel::Ads::Api::IAdNetwork> network_;
};

}  // namespace ads_test
