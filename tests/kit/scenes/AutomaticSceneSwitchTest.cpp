/*
 * Boots a scene whose switcher moves the game to another scene after a wait, and checks when that
 * happens and which services are called. The parameterised test runs the same switch against the
 * placeholder and the real loading screen, which leave different journals. The remaining tests
 * vary the switcher's setup: no scene switch to use, or one on another object.
 */
#include "kit/scenes/AutomaticSceneSwitch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/common/OskavelManager.h"
#include "kit/scenes/NullLoadingScreen.h"
#include "tests/kit/scenes/LoadingScreenFixture.h"

namespace {

using Oskavel::OskavelManager;
using scenes_test::Journal;
using scenes_test::ScreenObject;

// Neither component sets a field, so this object exercises the default wait and target scene.
const char* const kSwitcher =
    R"({ "name": "Switcher", "components": [ { "type": "SwitchScene" }, { "type": "AutomaticSceneSwitch" } ] })";

struct Registered {
  const char* name;
  bool realScreen;
  Journal expected;
};
// Found by GoogleTest through the parameter's namespace, so a failure prints the row's name rather
// than its bytes.
void PrintTo(const Registered& r, std::ostream* os) { *os << r.name; }

class AutomaticSceneSwitchTest : public scenes_test::LoadingScreenFixture,
                                 public ::testing::WithParamInterface<Registered> {
 protected:
  // Boot with the switcher and, if asked, the real screen; the loading screen in
  // force then reports to the journal.
  void StartWith(bool realScreen, const std::string& switcher = kSwitcher) {
    if (realScreen) {
      StartBoot(ScreenObject() + ", " + switcher);
      return;
    }
    // StartBoot throws when no loading screen has registered, so this case loads Boot itself.
    engine.WriteScene("Boot", "{ \"objects\": [ " + switcher + " ] }");
    ASSERT_TRUE(engine->Scenes().LoadNow("Boot"));
    engine->Step();
    auto placeholder = std::make_shared<Oskavel::LoadingScreen::Api::NullLoadingScreen>();
    OskavelManager::LoadingScreenHandler()->SetLoadingScreenInstance(placeholder);
    // Has to follow the registration, since the handler runs Init with its own services and would
    // replace the doubles.
    placeholder->Init(sceneLoader, adHandler, analytics);
  }
};

TEST_P(AutomaticSceneSwitchTest, WithItsDefaultsTheSceneGoesHomeAfterOneSecondWithoutTheScreen) {
  StartWith(GetParam().realScreen);
  // At 60 frames a second this is about 0.92 s; the ten steps below reach about 1.08 s, so the
  // switch falls among them.
  engine->RunFrames(55);
  EXPECT_TRUE(journal.empty()) << "not before a second";
  for (int i = 0; i < 10; ++i) {
    engine->Step();
    ASSERT_FALSE(Shown("Cover"));
  }
  EXPECT_EQ(journal, GetParam().expected);
  EXPECT_TRUE(requests.empty()) << "the real screen shows no interstitial";
  EXPECT_EQ(Scene(), "Home");
  engine->RunFrames(120);
  EXPECT_EQ(journal, GetParam().expected) << "once";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AutomaticSceneSwitchTest,
    ::testing::Values(
        Registered{"Placeholder", false, {"ShowInterstitialAd()", "LogScreen Home", "LoadScene Home Single"}},
        Registered{"LoadingScreen", true, {"LogScreen Home", "LoadSceneAsync Home Single"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite for tests without a parameter; they must not call GetParam, which has no value here.
class AutomaticSceneSwitchSetUpTest : public AutomaticSceneSwitchTest {};

TEST_F(AutomaticSceneSwitchSetUpTest, WithoutASwitchSceneTheSceneStays) {
  StartWith(true, R"({ "name": "Switcher", "components": [ { "type": "AutomaticSceneSwitch" } ] })");
  engine->RunFrames(180);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Scene(), "Boot");
}

TEST_F(AutomaticSceneSwitchSetUpTest, ItUsesTheSwitchSceneItIsGivenWithItsOwnTimeAndScene) {
  StartWith(true, R"({ "id": "other", "name": "Other", "components": [ { "type": "SwitchScene" } ] },
      { "name": "Switcher", "components": [ { "type": "AutomaticSceneSwitch", "_waitTime": 2.5,
        "_levelToLoad": "Spa", "_switchScene": {"ref": "other"} } ] })");
  // A wait of 2.5 s is 150 frames: 145 fall short of it and 155 are past it.
  engine->RunFrames(145);
  EXPECT_EQ(Scene(), "Boot");
  engine->RunFrames(10);
  EXPECT_EQ(Scene(), "Spa");
}

}  // namespace
