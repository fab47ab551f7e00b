#pragma once
#include <string>

#include "kit/common/impl/DefaultFactoryBase.h"
#include "kit/scenes/ILoadingScreen.h"
#include "platform/registry/ClassRegistry.h"

// Chooses the loading screen among the registered ILoadingScreen classes;
// NullLoadingScreen is the fallback.
class LoadingScreenFactory
    : public Oskavel::Common::Impl::DefaultFactoryBase<Oskavel::LoadingScreen::Api::ILoadingScreen> {
 public:
  explicit LoadingScreenFactory(const platform::ClassRegistry& registry = platform::ClassRegistry::Global());

  std::string GetNullIdentifier() const override;

 private:
  std::string _nullLoadingScreen;
};
