/*
 * Lets callers obtain an ad handler by an optional description and a parameter list without
 * knowing the factory class, which they may own and delete through this interface.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "kit/ads/IAdHandler.h"
#include "kit/common/ObjectList.h"

namespace Oskavel::Ads::Api {

class IAdHandlerFactory {
 public:
  virtual ~IAdHandlerFactory() = default;

  virtual std::shared_ptr<IAdHandler> GetService(const std::optional<std::string>& description,
                                                 const Common::ObjectList& parameters) const = 0;
};

}  // namespace Oskavel::Ads::Api
