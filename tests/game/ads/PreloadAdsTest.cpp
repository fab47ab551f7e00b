// The two preload components, side by side: each asks the kit's facade for its own
// kind of ad, and neither does anything when the kit has no facade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/RegisterGameTypes.h"
#include "game/ads/PreloadInterstitialAd.h"
#include "game/ads/PreloadRewardedVideoAd.h"
#include "kit/RegisterKitClasses.h"
#include "kit/ads/IAdNetwork.h"
#include "kit/common/OskavelManager.h"
#include "platform/core/Log.h"
#include "platform/registry/ClassRegistry.h"
#include "tests/kit/ads/ScriptedAdNetwork.h"
#include "tests/support/TestEngine.h"

namespace {

// A scripted network that remembers its latest instance, because the kit creates it through the
// registry and the test has no other way to reach its list of calls.
class SpyNetwork : public ads_test::ScriptedAdNetwork {
 public:
  SpyNetwork() { Last() = this; }
  static SpyNetwork*& Last() {
    static SpyNetwork* last = nullptr;
    return last;
  }
};

struct PreloadCase {
  const char* component;
  const char* call;
};

class PreloadAdsTest : public ::testing::TestWithParam<PreloadCase> {
 protected:
  // The kit was given the address of the fixture's registry, so it is reset before that member is
  // destroyed.
  void TearDown() override { Oskavel::OskavelManager::ResetForTests(); }
  void Open() {
    game::RegisterGameTypes();
    engine.WriteScene("P", std::string(R"({ "objects": [ { "name": "Ads", "components": [ {"type": ")") +
                               GetParam().component + R"("} ] } ] })");
    ASSERT_TRUE(engine->Scenes().LoadNow("P"));
  }
  testing_support::TestEngine engine;
  platform::ClassRegistry registry;
};

TEST_P(PreloadAdsTest, TheSceneStartPreloadsItsKindThroughTheFacade) {
  auto& m = registry.AddModule("Test.Spies");
  // Registered under the kit's network interface so that the facade finds the spy when it starts.
  registry.Class<SpyNetwork, Oskavel::Ads::Api::IAdNetwork>(m, "Test.SpyNetwork", platform::Ctor<>{});
  Oskavel::RegisterKitClasses(registry);
  // From here the kit builds its managers from this registry instead of its usual one.
  Oskavel::OskavelManager::ResetForTests(&registry);
  ASSERT_TRUE(Oskavel::OskavelManager::Advertisement());
  ASSERT_TRUE(SpyNetwork::Last());
  // Calls made while the facade started are dropped, leaving those of the scene.
  SpyNetwork::Last()->calls.clear();
  Open();
  engine->Step();
  EXPECT_EQ(SpyNetwork::Last()->calls, (std::vector<std::string>{GetParam().call}));
}

TEST_P(PreloadAdsTest, WithoutAFacadeNothingIsPreloadedAndTheSceneGoesOn) {
  Oskavel::OskavelManager::ResetForTests(&registry);  // an empty registry: the kit cannot start
  Open();
  // Cleared after loading, so the single line expected below comes from the two frames. The second
  // frame must not repeat it.
  platform::Log::Clear();
  engine->Step();
  engine->Step();
  ASSERT_EQ(platform::Log::Lines().size(), 1u);
  // A find position of 0 means that the line starts with this text; whatever follows it is left
  // open.
  EXPECT_EQ(platform::Log::Lines()[0].rfind(std::string(GetParam().component) + ": no advertisement facade", 0), 0u);
}

// Both tests run for each component, and the component's name becomes the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Kinds, PreloadAdsTest,
                         ::testing::Values(PreloadCase{"PreloadInterstitialAd", "PreloadInterstitialAd()"},
                                           PreloadCase{"PreloadRewardedVideoAd", "PreloadRewardedVideoAd()"}),
                         [](const auto& info) { return std::string(info.param.component); });

}  // namespace
