/*
 * Exercises the scene component that turns named operations into scene loads. Its tests follow a
 * call from the component through the kit's loading screen handler, first with the kit not yet
 * started, then with a recording screen in the handler, and last with a real screen that is
 * already busy.
 */
#include "kit/scenes/SwitchScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/common/OskavelManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/kit/scenes/JournalLoadingScreen.h"
#include "tests/kit/scenes/LoadingScreenFixture.h"

namespace {

using Oskavel::OskavelManager;
using Oskavel::HouseAds::Api::SwitchScene;
using platform::SceneObject;

class SwitchSceneTest : public scenes_test::LoadingScreenFixture {
 protected:
  // The returned component lives in the Boot scene, so tests use it only until another scene takes
  // over.
  SwitchScene& StartSwitcher() {
    engine.WriteScene("Boot",
                      R"({ "objects": [ { "name": "Switcher", "components": [ { "type": "SwitchScene" } ] } ] })");
    EXPECT_TRUE(engine->Scenes().LoadNow("Boot"));
    engine->Step();
    return *SceneObject::Find("Switcher").GetComponent<SwitchScene>();
  }
};

TEST_F(SwitchSceneTest, ASwitchUsedBeforeAnythingElseStartsTheKitAndLoads) {
  SwitchScene& switcher = StartSwitcher();
  EXPECT_FALSE(SceneObject::Find("AnalyticsBehaviourSession")) << "nothing has read the kit yet";

  EXPECT_TRUE(switcher.CallOperation("LoadLevel", platform::Arg(std::string("Home"))));
  // This object is the sign that the kit has started. It is there as soon as the operation
  // returns, before the next engine step.
  EXPECT_TRUE(SceneObject::Find("AnalyticsBehaviourSession"));
  engine->Step();
  EXPECT_EQ(Scene(), "Home");
}

TEST_F(SwitchSceneTest, EachOperationAsksTheHandlerForItsKindOfLoad) {
  struct Case {
    const char* op;
    const char* request;
  };
  SwitchScene& switcher = StartSwitcher();
  auto screen = std::make_shared<scenes_test::JournalLoadingScreen>();
  // With the recording screen in the handler, each operation leaves a line of text that shows
  // which kind of load was asked for.
  OskavelManager::LoadingScreenHandler()->SetLoadingScreenInstance(screen);
  for (const Case& c : {Case{"LoadLevel", "LoadSceneWithoutLoadingScreen Spa"},
                        Case{"LoadLevelWithLoadingScreen", "LoadSceneAndShowLoadingScreen Spa no ad"},
                        Case{"LoadLevelWithLoadingScreenAndAd", "LoadSceneAndShowLoadingScreen Spa ad"}}) {
    screen->journal.clear();
    EXPECT_TRUE(switcher.CallOperation(c.op, platform::Arg(std::string("Spa"))));
    EXPECT_EQ(screen->journal, scenes_test::Journal{c.request}) << c.op;
  }
}

TEST_F(SwitchSceneTest, ALoadWithTheScreenWhileTheScreenIsBusyIsIgnored) {
  StartBoot(scenes_test::ScreenObject() + R"(, { "name": "Switcher", "components": [ { "type": "SwitchScene" } ] })");
  SwitchScene& switcher = *SceneObject::Find("Switcher").GetComponent<SwitchScene>();
  switcher.LoadLevelWithLoadingScreenAndAd("Home");
  // No frame runs between the two calls, so the first load is still under way. Had the second been
  // accepted or queued, Spa would appear in the journal.
  switcher.LoadLevelWithLoadingScreen("Spa");
  FramesUntilUncovered();
  EXPECT_EQ(Scene(), "Home");
  EXPECT_EQ(journal,
            (scenes_test::Journal{"LogScreen Home", "LoadSceneAsync Home Single", "interstitial after a load"}));
}

}  // namespace
