/*
 * Names NullSceneLoader as the fallback by turning its simple class name into a key once, at
 * construction, for GetNullIdentifier to return.
 */
#include "kit/scenes/SceneLoaderFactory.h"

#include "kit/common/TypeName.h"
#include "kit/scenes/NullSceneLoader.h"

SceneLoaderFactory::SceneLoaderFactory(const platform::ClassRegistry& registry)
    : DefaultFactoryBase(registry),
      _nullSceneLoader(KeyOf(Oskavel::Common::TypeName::SimpleName<Oskavel::LoadingScreen::Api::NullSceneLoader>())) {}

std::string SceneLoaderFactory::GetNullIdentifier() const { return _nullSceneLoader; }
