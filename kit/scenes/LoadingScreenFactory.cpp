/*
 * Names NullLoadingScreen as the fallback by passing its simple class name through KeyOf once, at
 * construction; GetNullIdentifier then returns that stored key.
 */
#include "kit/scenes/LoadingScreenFactory.h"

#include "kit/common/TypeName.h"
#include "kit/scenes/NullLoadingScreen.h"

LoadingScreenFactory::LoadingScreenFactory(const platform::ClassRegistry& registry)
    : DefaultFactoryBase(registry),
      _nullLoadingScreen(
          KeyOf(Oskavel::Common::TypeName::SimpleName<Oskavel::LoadingScreen::Api::NullLoadingScreen>())) {}

std::string LoadingScreenFactory::GetNullIdentifier() const { return _nullLoadingScreen; }
