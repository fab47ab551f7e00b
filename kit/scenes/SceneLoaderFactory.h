#pragma once
#include <string>

#include "kit/common/impl/DefaultFactoryBase.h"
#include "kit/scenes/ISceneLoader.h"
#include "platform/registry/ClassRegistry.h"

// Chooses the scene loader among the registered ISceneLoader classes;
// NullSceneLoader is the fallback.
class SceneLoaderFactory : public Oskavel::Common::Impl::DefaultFactoryBase<Oskavel::LoadingScreen::Api::ISceneLoader> {
 public:
  explicit SceneLoaderFactory(const platform::ClassRegistry& registry = platform::ClassRegistry::Global());

  std::string GetNullIdentifier() const override;

 private:
  std::string _nullSceneLoader;
};
