#pragma once
// A loading screen as a scene holds it, registered with a kit started for the test,
// with journal doubles for its services and a record of its interstitial requests.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/RegisterKitComponents.h"
#include "kit/common/OskavelManager.h"
#include "kit/scenes/LoadingScreen.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/kit/common/SpiedKit.h"
#include "tests/kit/scenes/Journal.h"
#include "tests/kit/scenes/JournalAdHandler.h"
#include "tests/kit/scenes/JournalAnalyticsHandler.h"
#include "tests/kit/scenes/JournalSceneLoader.h"
#include "tests/support/TestEngine.h"

namespace scenes_test {

// The screen's object with a canvas holding the overlay and the background; `parts`
// leaves out those not named.
inline std::string ScreenObject(const std::string& name = "Loader", bool withBackground = true) {
  std::string refs = R"("_canvas": {"ref": "canvas"}, "_blackOverlay": {"ref": "overlay"})";
  if (withBackground) refs += R"(, "_background": {"ref": "background"})";
  std::string children = R"({ "id": "overlay", "name": "Overlay", "active": false })";
  if (withBackground) children += R"(, { "id": "background", "name": "Background", "active": false })";
  return R"({ "name": ")" + name + R"(", "components": [ { "type": "LoadingScreen", )" + refs +
         R"( } ], "children": [ { "id": "canvas", "name": "Cover", "active": false, "children": [ )" + children +
         " ] } ] }";
}

class LoadingScreenFixture : public ::testing::Test {
 protected:
  using LoadingScreen = Oskavel::LoadingScreen::Impl::LoadingScreen;

  void SetUp() override {
    Oskavel::RegisterKitComponents();
    LoadingScreen::SetInterstitialRequest([this](bool afterSceneLoad) {
      requests.push_back(afterSceneLoad);
      journal.push_back(afterSceneLoad ? "interstitial after a load" : "interstitial over the same scene");
    });
    for (const char* name : {"Home", "Spa"})
      engine.WriteScene(name, std::string(R"({ "objects": [ { "name": ")") + name + R"(Object" } ] })");
  }
  void TearDown() override { LoadingScreen::SetInterstitialRequest(nullptr); }

  // Boot with the screen (and whatever else), its first frame run; the screen then
  // serves with the journal doubles.
  LoadingScreen& StartBoot(const std::string& objects = ScreenObject()) {
    engine.WriteScene("Boot", R"({ "objects": [ )" + objects + " ] }");
    EXPECT_TRUE(engine->Scenes().LoadNow("Boot"));
    engine->Step();
    LoadingScreen* screen = LoadingScreen::Instance();
    if (!screen) throw std::runtime_error("no loading screen");
    screen->Init(sceneLoader, adHandler, analytics);
    return *screen;
  }

  static bool Shown(const char* name) { return platform::SceneObject::Find(name).Exists(); }
  static std::string Scene() { return platform::SceneManager::GetActiveScene().name; }

  // Steps until the cover goes (at most `limit` frames); the frames it took.
  int FramesUntilUncovered(int limit = 600) {
    int frames = 0;
    while (Shown("Cover") && frames < limit) {
      engine->Step();
      ++frames;
    }
    return frames;
  }

  testing_support::TestEngine engine;
  kit_test::SpiedKit kit;
  Journal journal;
  std::vector<bool> requests;
  std::shared_ptr<JournalSceneLoader> sceneLoader = std::make_shared<JournalSceneLoader>(journal);
  std::shared_ptr<JournalAdHandler> adHandler = std::make_shared<JournalAdHandler>(journal);
  std::shared_ptr<JournalAnalyticsHandler> analytics = std::make_shared<JournalAnalyticsHandler>(journal);
};

}  // namespace scenes_test
