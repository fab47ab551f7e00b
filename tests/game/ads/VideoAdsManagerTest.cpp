/*
 * Checks the log line each ad operation writes and the event it raises, on a VideoAdsManager
 * loaded from scene data. One test calls the operations by name and gathers the raised events in a
 * vector, while the other wires handlers in the scene itself and reads their order off the log.
 * Both compare the log from a mark taken just before the call, so lines from scene start-up don't
 * count.
 */
#include "game/ads/VideoAdsManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/game/ads/MediationFixture.h"

using namespace game;
using platform::Log;

namespace {

class VideoAdsManagerTest : public ads_test::MediationFixture {};

TEST_F(VideoAdsManagerTest, EachResultWritesItsLineAndRaisesItsEvent) {
  StartScene("Dress", {R"({ "name": "Relay", "components": [ { "type": "VideoAdsManager" } ] })"});
  auto& relay = *platform::SceneObject::Find("Relay").GetComponent<VideoAdsManager>();
  std::vector<std::string> raised;
  // The three listeners share one vector, so a wrong event, a doubled one or an extra one makes
  // the comparison below fail.
  relay.OnComplete.AddListener([&](const platform::Arg&) { raised.push_back("complete"); });
  relay.OnNotReady.AddListener([&](const platform::Arg&) { raised.push_back("not ready"); });
  relay.OnAvailable.AddListener([&](const platform::Arg&) { raised.push_back("available"); });
  struct Case {
    const char* op;
    const char* line;
    // Empty when the operation must raise none of the three events, as with ShowRewardedAd.
    std::vector<std::string> raised;
  };
  // Incomplete, FetchFailed and ShowFailed end in the same "not ready" event, so only the log line
  // tells them apart.
  const std::vector<Case> cases = {
      {"RewardedVideoAdResultComplete", "RewardAd - RewardedVideoAdResultComplete - adTag dress", {"complete"}},
      {"RewardedVideoAdResultIncomplete", "RewardAd - RewardedVideoAdResultIncomplete - adTag dress", {"not ready"}},
      {"RewardedVideoAdAvailable", "RewardAd - RewardedVideoAdAvailable - adTag dress", {"available"}},
      {"RewardedVideoAdFetchFailed", "RewardAd - RewardedVideoAdFetchFailed - adTag dress", {"not ready"}},
      {"RewardedVideoAdShowFailed", "RewardAd - RewardedVideoAdShowFailed - adTag dress", {"not ready"}},
      {"ShowRewardedAd", "RewardAd - ShowRewardedAd - Begin", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    raised.clear();
    std::size_t mark = Log::Mark();
    // By name, as an outside caller reaches them.
    ASSERT_TRUE(relay.CallOperation(c.op, platform::Arg(std::string("dress"))));
    EXPECT_EQ(Log::LinesSince(mark), (std::vector<std::string>{c.line}));
    EXPECT_EQ(raised, c.raised);
  }
}

// The result's own line comes first, so it is logged before the event runs its handlers. The
// second handler logs "then", its fixed argument from the scene, and not the "x" that was passed
// to the result.
TEST_F(VideoAdsManagerTest, SceneWiredHandlersRunInTheSceneOrder) {
  StartScene("Dress", {R"({ "id": "relay", "name": "Relay", "components": [ { "type": "VideoAdsManager",
      "OnComplete": [ { "component": "VideoAdsManager", "op": "ShowRewardedAd" },
                      { "component": "VideoAdsManager", "op": "RewardedVideoAdAvailable", "arg": "then" } ] } ] })"});
  auto& relay = *platform::SceneObject::Find("Relay").GetComponent<VideoAdsManager>();
  std::size_t mark = Log::Mark();
  relay.RewardedVideoAdResultComplete("x");
  EXPECT_EQ(Log::LinesSince(mark), (std::vector<std::string>{"RewardAd - RewardedVideoAdResultComplete - adTag x",
                                                             "RewardAd - ShowRewardedAd - Begin",
                                                             "RewardAd - RewardedVideoAdAvailable - adTag then"}));
}

}  // namespace
