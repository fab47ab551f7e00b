/*
 * Checks that registering the kit's classes lets the factories built on the registry find their
 * services by key. The fixture fills a fresh registry before each test; the tests build factories
 * over it, compare their candidate keys, and ask for services by name or as "default". The last
 * two look at the registry itself: class names must match the C++ types, and a repeated
 * registration must leave the number of classes unchanged.
 */
#include "kit/RegisterKitClasses.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/ads/AdHandlerFactory.h"
#include "kit/ads/AdNetworkFactory.h"
#include "kit/ads/IAdNetworkFactory.h"
#include "kit/analytics/AnalyticsServiceFactory.h"
#include "kit/analytics/GoogleAnalyticsService.h"
#include "kit/analytics/NullAnalyticsService.h"
#include "kit/common/TypeName.h"
#include "kit/notifications/LocalNotificationFactory.h"
#include "kit/notifications/NullLocalNotificationService.h"
#include "kit/notifications/NullRemoteNotificationService.h"
#include "kit/notifications/RemoteNotificationFactory.h"
#include "kit/scenes/LoadingScreenFactory.h"
#include "kit/scenes/NullLoadingScreen.h"
#include "kit/scenes/NullSceneLoader.h"
#include "kit/scenes/SceneLoader.h"
#include "kit/scenes/SceneLoaderFactory.h"

namespace {

using Oskavel::Ads::Api::AdHandlerFactory;
using Oskavel::Ads::Api::AdNetworkFactory;
using Oskavel::Ads::Api::IAdNetworkFactory;
using Oskavel::Analytics::Api::AnalyticsServiceFactory;
using Oskavel::Common::TypeName;
using Oskavel::Notifications::Api::LocalNotificationFactory;
using Oskavel::Notifications::Api::RemoteNotificationFactory;
using Strings = std::vector<std::string>;

class RegisterKitClassesTest : public ::testing::Test {
 protected:
  void SetUp() override { Oskavel::RegisterKitClasses(registry); }

  // Keeps the order in which Types() is walked, so comparing the result checks the order of the
  // candidates as well as their names.
  template <class Factory>
  static Strings Keys(const Factory& factory) {
    Strings keys;
    for (const auto& [key, type] : factory.Types()) keys.push_back(key);
    return keys;
  }

  platform::ClassRegistry registry;
};

TEST_F(RegisterKitClassesTest, EachFactoryFindsItsCandidatesInStartUpOrder) {
  // The lists with two keys need their extra parentheses: the preprocessor would otherwise take
  // the comma inside the braces as one between macro arguments.
  EXPECT_EQ(Keys(AdHandlerFactory(registry)), (Strings{"nulladhandler", "singleadvertisementhandler"}));
  EXPECT_EQ(Keys(AdNetworkFactory(registry)), Strings{"nulladnetwork"});
  EXPECT_EQ(Keys(AnalyticsServiceFactory(registry)), (Strings{"googleanalyticsservice", "nullanalyticsservice"}));
  EXPECT_EQ(Keys(LocalNotificationFactory(registry)), Strings{"nulllocalnotificationservice"});
  EXPECT_EQ(Keys(RemoteNotificationFactory(registry)), Strings{"nullremotenotificationservice"});
  EXPECT_EQ(Keys(SceneLoaderFactory(registry)), (Strings{"nullsceneloader", "sceneloader"}));
  EXPECT_EQ(Keys(LoadingScreenFactory(registry)), (Strings{"loadingscreen", "nullloadingscreen"}));
}

TEST_F(RegisterKitClassesTest, DefaultGivesWhatStartUpExpects) {
  // The start-up sequence builds the ad handler over the ad-network factory.
  auto networks = std::make_shared<AdNetworkFactory>(registry);
  AdHandlerFactory handlers(registry);
  // std::any remembers the exact type put into it, so a pointer to the interface and one to the
  // concrete factory are different arguments. The handler must be built from either.
  for (const std::any& argument : {std::any(std::shared_ptr<IAdNetworkFactory>(networks)), std::any(networks)}) {
    auto handler = handlers.GetService("default", std::vector<std::any>{argument});
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->Identifier(), "Single");
  }
  EXPECT_EQ(handlers.GetService("nulladhandler", std::nullopt)->Identifier(), "Null");

  EXPECT_EQ(networks->GetService("default", std::nullopt)->Identifier(), "Null");

  AnalyticsServiceFactory analytics(registry);
  // The cast gives null for an object of an unrelated class, so this checks the concrete type
  // behind the returned pointer.
  EXPECT_TRUE(std::dynamic_pointer_cast<Oskavel::Analytics::Impl::GoogleAnalyticsService>(
      analytics.GetService("default", std::nullopt)));
  EXPECT_TRUE(std::dynamic_pointer_cast<Oskavel::Analytics::Api::NullAnalyticsService>(
      analytics.GetService("nullanalyticsservice", std::nullopt)));

  using namespace Oskavel::Notifications::Api;
  EXPECT_TRUE(std::dynamic_pointer_cast<NullLocalNotificationService>(
      LocalNotificationFactory(registry).GetService("default", std::vector<std::any>{})));
  EXPECT_TRUE(std::dynamic_pointer_cast<NullRemoteNotificationService>(
      RemoteNotificationFactory(registry).GetService("default", std::vector<std::any>{})));

  using namespace Oskavel::LoadingScreen::Api;
  SceneLoaderFactory sceneLoaders(registry);
  // The default is not simply the first candidate: nullsceneloader comes before sceneloader in the
  // key list, yet the latter is expected.
  EXPECT_TRUE(std::dynamic_pointer_cast<SceneLoader>(sceneLoaders.GetService("default", std::vector<std::any>{})));
  EXPECT_TRUE(std::dynamic_pointer_cast<NullSceneLoader>(sceneLoaders.GetService("nullsceneloader", std::nullopt)));
  // The candidate keys are lower case, so each spelling must lead to the same class.
  for (const char* name : {"SceneLoader", "SCENELOADER", "sceneloader"})
    EXPECT_TRUE(std::dynamic_pointer_cast<SceneLoader>(sceneLoaders.Get(name, std::vector<std::any>{}))) << name;
  EXPECT_TRUE(std::dynamic_pointer_cast<NullLoadingScreen>(
      LoadingScreenFactory(registry).GetService("nullloadingscreen", std::vector<std::any>{})));
}

// Diagnostic lines and null identifiers are taken from the C++ types, so the
// registered names must be the types' own.
TEST_F(RegisterKitClassesTest, ClassesAreRegisteredUnderTheirOwnFullNames) {
  for (const auto& module : registry.Modules())
    for (const auto* type : module->Classes()) EXPECT_EQ(type->FullName(), TypeName::FullNameOf(type->Type()));
}

TEST_F(RegisterKitClassesTest, ASecondCallAddsNothing) {
  // SetUp has already registered everything once. Summing over the modules catches a class added
  // to an existing module as well as one that arrives in a new module.
  std::size_t before = 0;
  for (const auto& module : registry.Modules()) before += module->Classes().size();
  Oskavel::RegisterKitClasses(registry);
  std::size_t after = 0;
  for (const auto& module : registry.Modules()) after += module->Classes().size();
  EXPECT_EQ(after, before);
  // The braces matter: AdHandlerFactory(registry) as a statement would declare a new variable
  // named registry instead of building a factory from the fixture's one.
  EXPECT_NO_THROW(AdHandlerFactory{registry});
}

}  // namespace
