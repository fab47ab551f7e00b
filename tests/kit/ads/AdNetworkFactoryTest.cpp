/*
 * Runs AdNetworkFactory against small class registries built by hand, so the outcome depends only
 * on what each test registered. One test follows the parameter list from GetService into the
 * network's Init; the other has construction yield nothing and expects a null result.
 */
#include "kit/ads/AdNetworkFactory.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "kit/ads/NullAdNetwork.h"

namespace {

using Oskavel::Ads::Api::AdNetworkFactory;
using Oskavel::Ads::Api::IAdNetwork;
using Oskavel::Ads::Api::NullAdNetwork;
using Oskavel::Common::ObjectList;

// Buildable only without arguments; keeps what Init was given.
struct InitRecordingNetwork : NullAdNetwork {
  // Appending instead of overwriting lets the size of inits tell how often Init ran.
  void Init(const ObjectList& parameters) override { inits.push_back(parameters); }
  std::vector<ObjectList> inits;
};

struct HollowNetwork : NullAdNetwork {};

// Holds both the null network and the recording one; the first test expects the factory to answer
// "default" with the recording one.
platform::ClassRegistry RegistryWithRecordingNetwork() {
  platform::ClassRegistry registry;
  auto& m = registry.AddModule("Test");
  registry.Interface<IAdNetwork>(m, "Oskavel.Ads.Api.IAdNetwork");
  registry.Class<NullAdNetwork, IAdNetwork>(m, "Oskavel.Ads.Api.NullAdNetwork", platform::Ctor<>{});
  registry.Class<InitRecordingNetwork, IAdNetwork>(m, "Test.InitRecordingNetwork", platform::Ctor<>{});
  return registry;
}

TEST(AdNetworkFactoryTest, ParametersReachInitAndNeverTheConstructor) {
  auto registry = RegistryWithRecordingNetwork();
  AdNetworkFactory factory(registry);
  // The second value is an ObjectList holding no list at all, which differs from an empty list and
  // must arrive at Init still absent.
  for (const ObjectList& parameters : {ObjectList(std::vector<std::any>{std::string("app-id"), 7}), ObjectList()}) {
    auto network = std::dynamic_pointer_cast<InitRecordingNetwork>(factory.GetService("default", parameters));
    ASSERT_TRUE(network);
    ASSERT_EQ(network->inits.size(), 1u);
    const ObjectList& given = network->inits.front();
    ASSERT_EQ(given.has_value(), parameters.has_value());
    if (given) {
      ASSERT_EQ(given->size(), 2u);
      EXPECT_EQ(std::any_cast<std::string>(given->at(0)), "app-id");
      EXPECT_EQ(std::any_cast<int>(given->at(1)), 7);
    }
  }
}

TEST(AdNetworkFactoryTest, InitIsNotCalledWhenNoNetworkIsProduced) {
  platform::ClassRegistry registry;
  auto& m = registry.AddModule("Test");
  // Stands where the null network would; its construction yields nothing.
  registry.Class<HollowNetwork, IAdNetwork>(m, "Test.NullAdNetwork")
      .AddConstructor([](const std::vector<std::any>&, std::shared_ptr<void>& out) {
        // Returning true with a null object means the arguments were accepted but nothing was
        // built, so there is no network to call Init on.
        out = nullptr;
        return true;
      });
  AdNetworkFactory factory(registry);
  EXPECT_EQ(factory.GetService("default", std::vector<std::any>{1}), nullptr);
}

}  // namespace
