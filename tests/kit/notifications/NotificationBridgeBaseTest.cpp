/*
 * Runs the notification components inside a test engine by loading small JSON scenes, and judges
 * them by the stored settings, the shared journal and what the spy service was given. SetUp
 * registers the spies and the kit's classes and points the manager at that registry; Open then
 * loads a scene, empties the journal and steps the engine once. Counts therefore cover only what
 * was logged after the load.
 */
#include "kit/notifications/NotificationBridgeBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "kit/RegisterKitClasses.h"
#include "kit/RegisterKitComponents.h"
#include "kit/common/OskavelManager.h"
#include "kit/notifications/NotificationToAnalytics.h"
#include "kit/notifications/NotificationToggleButton.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/registry/ClassRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/settings/StoredSettings.h"
#include "platform/ui/Toggle.h"
#include "tests/kit/analytics/JournalAnalyticsService.h"
#include "tests/kit/common/KitJournal.h"
#include "tests/kit/notifications/JournalLocalNotification.h"
#include "tests/kit/notifications/JournalRemoteNotification.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace std::chrono;
using kit_test::KitJournal;
using Oskavel::Notifications::Api::NotificationRepeatInterval;
using platform::SceneObject;
using platform::StoredSettings;
using Strings = std::vector<std::string>;

// The local service the kit builds, reachable so that a test can read what it was given.
class SpyLocal : public notifications_test::JournalLocalNotification {
 public:
  // The registry builds the spy without arguments, so the journal has to be the shared one, and
  // the newest instance makes itself known through Last.
  SpyLocal() : JournalLocalNotification(KitJournal()) { Last() = this; }
  // Returns a reference so that the constructor can assign through it. The pointer owns nothing,
  // so read it only while the spy is alive.
  static SpyLocal*& Last() {
    static SpyLocal* last = nullptr;
    return last;
  }
};

class SpyRemote : public notifications_test::JournalRemoteNotification {
 public:
  SpyRemote() : JournalRemoteNotification(KitJournal()) {}
};

class NotificationComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace Oskavel::Notifications::Api;
    // The spies go in before the kit's own classes; factories keep their candidates in
    // registration order, so the spies come ahead of implementations added later.
    auto& m = registry.AddModule("Test.Spies");
    registry.Class<kit_test::JournalAnalyticsService, Oskavel::Analytics::Api::IAnalyticsService>(
        m, "Test.JournalAnalyticsService", platform::Ctor<>{});
    registry.Class<SpyLocal, ILocalNotification>(m, "Test.SpyLocal", platform::Ctor<>{});
    registry.Class<SpyRemote, IRemoteNotification>(m, "Test.SpyRemote", platform::Ctor<>{});
    Oskavel::RegisterKitClasses(registry);
    Oskavel::RegisterKitComponents();
    Oskavel::OskavelManager::ResetForTests(&registry);
    // A fixed time makes the reminder's date predictable.
    engine->Clock().Set({2026, 12, 24, 18, 30, 5});
  }
  // Runs before the fixture's members are destroyed, so the manager is reset while the registry
  // still exists.
  void TearDown() override { Oskavel::OskavelManager::ResetForTests(); }

  // Takes the component entries as JSON objects separated by commas, without the surrounding
  // brackets, and puts them all on one object named Kit. It returns nothing because ASSERT_TRUE
  // can be used only in a void function.
  void Open(const std::string& components) {
    engine.WriteScene("N",
                      R"({ "objects": [ { "id": "kit", "name": "Kit", "components": [ )" + components + R"( ] } ] })");
    ASSERT_TRUE(engine->Scenes().LoadNow("N"));
    KitJournal().clear();  // the kit's own start-up is not what these tests look at
    engine->Step();
  }
  static int Count(const std::string& call) {
    int n = 0;
    // Adds 1 for a line equal to the whole text; a line that merely contains it does not count.
    for (const auto& line : KitJournal()) n += line == call;
    return n;
  }

  testing_support::TestEngine engine;
  platform::ClassRegistry registry;
};

TEST_F(NotificationComponentsTest, TheFirstStartSchedulesOneWeeklyReminderThreeDaysOnAndLaterStartsNone) {
  Open(R"({"type": "NotificationBridgeBase"})");
  // This stored value is what keeps later starts from scheduling again.
  EXPECT_EQ(StoredSettings::GetInt("FIRST_LAUNCHED_KEY", 0), 1);
  EXPECT_EQ(Count("local ScheduleRepeatingNotification"), 1);
  SpyLocal* local = SpyLocal::Last();
  ASSERT_TRUE(local && local->last);
  EXPECT_EQ(local->last->Title, "Time to have some fun?");
  EXPECT_EQ(local->last->Text, "Play now!");
  EXPECT_EQ(local->lastInterval, NotificationRepeatInterval::WEEK);
  // The clock was set to 24 December 18:30:05, so three days on is 27 December with the time of
  // day unchanged.
  const local_seconds expected = local_days{2026y / December / 27} + 18h + 30min + 5s;
  EXPECT_EQ(local->lastDate, expected);

  // The bridge survives the load; a bridge in a fresh scene finds the key set.
  Open(R"({"type": "NotificationBridgeBase"})");
  // Open emptied the journal in between, so the first scene's line is not counted here.
  EXPECT_EQ(Count("local ScheduleRepeatingNotification"), 0);
}

TEST_F(NotificationComponentsTest, TheDebugHookReportsOneLocalLaunch) {
  Open(R"({"type": "NotificationToAnalytics", "_debug": true})");
  // The kit starts on that first report, so its own start-up lines come first.
  EXPECT_EQ(Count("LogEvent Launched With Notification Local <none> 0"), 1);
  EXPECT_EQ(KitJournal().back(), "LogEvent Launched With Notification Local <none> 0");
  auto* reporter = SceneObject::Find("Kit").GetComponent<Oskavel::Notifications::Api::NotificationToAnalytics>();
  // The kit is already running by now, so this report adds its line at the end of the journal.
  reporter->LaunchedWithRemote();
  EXPECT_EQ(KitJournal().back(), "LogEvent Launched With Notification Remote <none> 0");
}

TEST_F(NotificationComponentsTest, SwitchingTheToggleOffStoresZeroAndTellsTheServices) {
  Open(R"({"type": "Toggle", "isOn": true,
           "onValueChanged": [ {"target": {"ref": "kit"}, "component": "NotificationToggleButton",
                                "op": "OnValueChanged", "dynamic": true} ]},
          {"type": "NotificationToggleButton"})");
  // The button's method is not called by the test: the change has to travel through the
  // onValueChanged entry in the scene.
  SceneObject::Find("Kit").GetComponent<platform::Toggle>()->SetIsOn(false);
  // The default of 1 differs from the expected 0, so a value that was never stored cannot pass.
  EXPECT_EQ(StoredSettings::GetInt("Notification_Manager_Enabled", 1), 0);
  EXPECT_EQ(Count("local SetEnabledState false"), 1);
}

}  // namespace
