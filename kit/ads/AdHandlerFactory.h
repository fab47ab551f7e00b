/*
 * Declares the factory that ties the generic selection in DefaultFactoryBase to the
 * IAdHandlerFactory interface.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "kit/ads/IAdHandler.h"
#include "kit/ads/IAdHandlerFactory.h"
#include "kit/common/impl/DefaultFactoryBase.h"
#include "platform/registry/ClassRegistry.h"

namespace Oskavel::Ads::Api {

// Chooses the ad handler among the registered IAdHandler classes; NullAdHandler is
// the fallback.
class AdHandlerFactory : public Common::Impl::DefaultFactoryBase<IAdHandler>, public IAdHandlerFactory {
 public:
  explicit AdHandlerFactory(const platform::ClassRegistry& registry = platform::ClassRegistry::Global());

  std::string GetNullIdentifier() const override;
  // The override is needed because a method of the same name inherited from another base would not
  // implement the interface's pure virtual one.
  std::shared_ptr<IAdHandler> GetService(const std::optional<std::string>& description,
                                         const Common::ObjectList& parameters) const override;

 private:
  // Set in the constructor and not changed by the factory's methods.
  std::string _nullAdHandler;
};

}  // namespace Oskavel::Ads::Api
