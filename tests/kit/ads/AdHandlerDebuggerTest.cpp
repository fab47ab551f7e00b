/*
 * Loads a scene holding an AdHandlerDebugger, shows interstitials through the manager's
 * advertisement object, and reads the log back to see which event lines were written.
 */
#include "kit/ads/AdHandlerDebugger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/RegisterKitComponents.h"
#include "kit/common/OskavelManager.h"
#include "platform/core/Log.h"
#include "tests/kit/common/SpiedKit.h"
#include "tests/support/TestEngine.h"

namespace {

using Oskavel::OskavelManager;

std::vector<std::string> LinesStartingWith(const std::string& prefix) {
  std::vector<std::string> out;
  // Searching backwards from position 0 can match only at the very start, so a line that merely
  // contains the prefix is left out.
  for (const auto& l : platform::Log::Lines())
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

TEST(AdHandlerDebuggerTest, OverTheNullNetworkOnlyTheFirstInterstitialFailureIsLogged) {
  testing_support::TestEngine engine;
  kit_test::SpiedKit kit;
  Oskavel::RegisterKitComponents();
  engine.WriteScene("Boot",
                    R"({ "objects": [ { "name": "Debug", "components": [ {"type": "AdHandlerDebugger"} ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Boot"));
  engine->Step();
  // Drops whatever loading and the first step logged, so the expectations below cover the three
  // show requests alone.
  platform::Log::Clear();
  auto ads = OskavelManager::Advertisement();
  ads->ShowInterstitialAd(nullptr, nullptr);
  ads->ShowInterstitialAd(nullptr, nullptr);
  ads->ShowInterstitialAd("level", nullptr, nullptr);
  // Three requests fail but one line is expected, because the event is passed on for the first
  // failure only.
  EXPECT_EQ(LinesStartingWith("OnInterstitialAdShowFailed"),
            (std::vector<std::string>{"OnInterstitialAdShowFailed NullAdNetwork"}));
  EXPECT_TRUE(LinesStartingWith("OnInterstitialAdFetchFailed").empty());
  EXPECT_TRUE(LinesStartingWith("OnRewardedVideoAdFetchFailed").empty());
}

}  // namespace
