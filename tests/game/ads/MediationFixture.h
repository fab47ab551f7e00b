#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/RegisterGameTypes.h"
#include "game/ads/AdLaunchOptions.h"
#include "game/ads/Vesk_MediationHandler.h"
#include "platform/core/Log.h"
#include "platform/math/Rect.h"
#include "platform/scene/SceneDirector.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdTestMode.h"
#include "tests/support/TestEngine.h"

namespace ads_test {

// The handler as a scene holds it, with ids of the simulated network's test account.
inline std::string HandlerObject(const std::string& name = "Ads") {
  return R"({ "name": ")" + name + R"(", "components": [ { "type": "Vesk_MediationHandler", "ShowTestSuite": false,
      "Android_App_id": "app-1", "Android_Banner_id": "banner-1",
      "Android_Interstitial_id": "inter-1", "Android_RewardVideo_id": "video-1" } ] })";
}

inline std::string SceneOf(const std::vector<std::string>& objects) {
  std::string json = R"({ "objects": [ { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera" } ] })";
  for (const auto& o : objects) json += ", " + o;
  return json + " ] }";
}

inline std::string LastLine() {
  auto lines = platform::Log::Lines();
  return lines.empty() ? std::string() : lines.back();
}

inline float CentreX(const platform::Rect& r) { return r.x + r.width / 2; }
inline float CentreY(const platform::Rect& r) { return r.y + r.height / 2; }

// A headless engine with the ad network in deterministic mode; the engine is shut down
// (and the handler with it) before the test mode ends.
class MediationFixture : public ::testing::Test {
 protected:
  MediationFixture() {
    game::RegisterGameTypes();
    game::AdLaunchOptions::SetCurrent({});
  }
  ~MediationFixture() override {
    engine->Shutdown();
    game::AdLaunchOptions::SetCurrent({});
  }

  // Loads a scene of these objects (the handler unless told otherwise) and runs its
  // first frame.
  void StartScene(const std::string& name, const std::vector<std::string>& objects) {
    engine.WriteScene(name, SceneOf(objects));
    ASSERT_TRUE(engine->Scenes().LoadNow(name)) << LastLine();
    engine->Step();
  }
  game::Vesk_MediationHandler& StartHandler() {
    StartScene("Boot", {HandlerObject()});
    game::Vesk_MediationHandler* h = game::Vesk_MediationHandler::Instance.Get();
    if (!h) ADD_FAILURE() << "no handler";
    return *h;
  }

  // Answers the pending loads, waits for their events and runs a frame, in which the
  // handler sees them.
  void Deliver() {
    ads.ResolveAndFlush();
    engine->Step();
  }
  // Events raised by taps or the countdown: delivered, then a frame.
  void Settle() {
    ads.Flush();
    engine->Step();
  }
  void TapClose() {
    auto o = ads.Screen().State().overlay;
    ASSERT_TRUE(o);
    ads.Screen().Tap(CentreX(o->closeButton), CentreY(o->closeButton));
  }

  // The handler's own lines since the mark.
  static std::vector<std::string> HandlerLines(std::size_t mark) {
    std::vector<std::string> out;
    for (auto& l : platform::Log::LinesSince(mark))
      if (l.rfind("Handle", 0) == 0 || l.find("is not ready yet") != std::string::npos) out.push_back(l);
    return out;
  }
  std::vector<platform::ads::AdLoadRecord> LoadsOf(platform::ads::AdKind kind) const {
    std::vector<platform::ads::AdLoadRecord> out;
    for (auto& l : ads.Loads())
      if (l.kind == kind) out.push_back(l);
    return out;
  }

  testing_support::TestEngine engine;
  platform::ads::AdTestMode ads;
};

}  // namespace ads_test
