/*
 * Runs the analytics session object through real engine frames and checks which calls reach the
 * shared journal. The first read of an OskavelManager handler starts the kit and creates the
 * object; a later Step runs its first frame, which opens the session, and Shutdown closes it. The
 * tests place a scene load, or the destruction of the object, at different points along that path.
 */
#include "kit/analytics/AnalyticsBehaviourSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/common/OskavelManager.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/kit/common/KitJournal.h"
#include "tests/kit/common/SpiedKit.h"
#include "tests/support/TestEngine.h"

namespace {

using kit_test::KitJournal;
using Oskavel::OskavelManager;
using platform::SceneManager;
using platform::SceneObject;
using Strings = std::vector<std::string>;

// Counts by name instead of using Find, since Find yields one object and could not reveal a
// duplicate.
int SessionObjects() {
  int count = 0;
  for (auto* t : platform::SceneObject::FindObjectsOfType<platform::Transform>(true))
    count += t->Object().Name() == "AnalyticsBehaviourSession";
  return count;
}

// Changes scene through the kit on its first frame, as a scene-switch button would:
// the kit starts and the load happens in the same frame.
class SwitchesThroughTheKit : public platform::Component {
 public:
  void Start() override { OskavelManager::LoadingScreenHandler()->LoadSceneWithoutLoadingScreen("Home"); }
};

class AnalyticsBehaviourSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.WriteScene("Boot", R"({ "objects": [ { "name": "BootObject" } ] })");
    engine.WriteScene("Home", R"({ "objects": [ { "name": "HomeObject" } ] })");
    engine.WriteScene("Spa", R"({ "objects": [ { "name": "SpaObject" } ] })");
    ASSERT_TRUE(engine->Scenes().LoadNow("Boot"));
  }

  // Declared before the kit, so the engine is built first and destroyed last.
  testing_support::TestEngine engine;
  kit_test::SpiedKit kit;
};

TEST_F(AnalyticsBehaviourSessionTest, OneSessionOpensOnTheFirstFrameSurvivesLoadsAndClosesAtTheEnd) {
  OskavelManager::AnalyticsHandler();
  EXPECT_EQ(SessionObjects(), 1);
  // Starting the kit has already noted the two SetEnabledState calls; dropping them leaves only
  // session calls for the lists below.
  KitJournal().clear();

  engine->Step();
  EXPECT_EQ(KitJournal(), Strings{"StartSession"});

  for (const char* scene : {"Home", "Spa"}) {
    // The load takes effect within the following Step, so the checks on the active scene have to
    // come after it.
    SceneManager::LoadScene(scene);
    engine->Step();
    ASSERT_EQ(SceneManager::GetActiveScene().name, scene);
    EXPECT_TRUE(SceneObject::Find("AnalyticsBehaviourSession")) << scene;
  }
  EXPECT_EQ(SessionObjects(), 1);
  // Still a single entry after two loads: a session object recreated by a load would have opened a
  // second session.
  EXPECT_EQ(KitJournal(), Strings{"StartSession"});

  engine->Shutdown();
  EXPECT_EQ(KitJournal(), (Strings{"StartSession", "StopSession"}));
}

TEST_F(AnalyticsBehaviourSessionTest, TheSessionSurvivesALoadInTheFrameThatStartedTheKit) {
  platform::TypeRegistry::Global().Register<SwitchesThroughTheKit>();
  SceneObject::Create("Switcher").AddComponent<SwitchesThroughTheKit>();

  engine->Step();  // the switcher starts the kit; Boot is replaced by Home at the end
  ASSERT_EQ(SceneManager::GetActiveScene().name, "Home");
  EXPECT_FALSE(SceneObject::Find("BootObject"));
  EXPECT_TRUE(SceneObject::Find("AnalyticsBehaviourSession"));

  engine->Step();
  // The journal is not cleared in this test, so the list shows the whole order. LogScreen comes
  // before StartSession because the load was asked for in the first frame, while the session
  // object has its own first frame in the second.
  EXPECT_EQ(KitJournal(),
            (Strings{"local SetEnabledState true", "remote SetEnabledState true", "LogScreen Home", "StartSession"}));

  engine->Shutdown();
  EXPECT_EQ(KitJournal().back(), "StopSession");
}

TEST_F(AnalyticsBehaviourSessionTest, AnObjectDestroyedBeforeItsFirstFrameClosesNoSession) {
  OskavelManager::AnalyticsHandler();
  KitJournal().clear();
  // No Step has run, so StartSession was never called, and Shutdown must not send a StopSession
  // that has no partner.
  SceneObject::Destroy(SceneObject::Find("AnalyticsBehaviourSession"));
  engine->Shutdown();
  EXPECT_TRUE(KitJournal().empty());
}

}  // namespace
