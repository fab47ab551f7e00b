/*
 * Checks the one-time start-up behind the static getters of OskavelManager. The first read of any
 * getter builds all four objects from a class registry, later reads return the same ones, and a
 * failure is kept for later readers. Because this state is static, ResetForTests is used to begin
 * again with a chosen registry. The spied kit's services write to the journal, which shows how
 * often and in what order start-up reached them.
 */
#include "kit/common/OskavelManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/RegisterKitClasses.h"
#include "kit/analytics/AnalyticsHandler.h"
#include "kit/common/DuplicateKeyError.h"
#include "kit/common/KitCallbacks.h"
#include "kit/notifications/Notification.h"
#include "kit/scenes/ISceneLoader.h"
#include "kit/scenes/NullLoadingScreen.h"
#include "kit/scenes/SceneLoader.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/kit/common/KitJournal.h"
#include "tests/kit/common/SpiedKit.h"
#include "tests/kit/scenes/JournalLoadingScreen.h"
#include "tests/support/TestEngine.h"

namespace {

using kit_test::KitJournal;
using Oskavel::OskavelManager;
using Strings = std::vector<std::string>;

// Gives a number rather than a yes or no, because a repeated start-up would show as a second
// object of the same name.
int ObjectsNamed(const std::string& name) {
  int count = 0;
  for (auto* t : platform::SceneObject::FindObjectsOfType<platform::Transform>(true))
    count += t->Object().Name() == name;
  return count;
}

class OskavelManagerTest : public ::testing::Test {
 protected:
  testing_support::TestEngine engine;
  kit_test::SpiedKit kit;
};

TEST_F(OskavelManagerTest, TheFirstReadOfAnyFieldFillsAllFourOnce) {
  struct Row {
    const char* field;
    std::function<bool()> read;
  };
  // Each row makes a different getter the first one read. The reads are wrapped in functions
  // because calling a getter while the table is built would already start the kit.
  const Row rows[] = {
      {"Advertisement", [] { return OskavelManager::Advertisement() != nullptr; }},
      {"LoadingScreenHandler", [] { return OskavelManager::LoadingScreenHandler() != nullptr; }},
      {"NotificationHandler", [] { return OskavelManager::NotificationHandler() != nullptr; }},
      {"AnalyticsHandler", [] { return OskavelManager::AnalyticsHandler() != nullptr; }},
  };
  for (const auto& row : rows) {
    // A new engine for each row keeps the session object of the previous row out of the count at
    // the end.
    testing_support::TestEngine run;
    // Without this reset only the first row would cause a start-up, and the others would just read
    // what it had built.
    OskavelManager::ResetForTests(&kit.registry);
    KitJournal().clear();

    ASSERT_TRUE(row.read()) << row.field;
    const auto advertisement = OskavelManager::Advertisement();
    const auto loadingScreenHandler = OskavelManager::LoadingScreenHandler();
    const auto notificationHandler = OskavelManager::NotificationHandler();
    const auto analyticsHandler = OskavelManager::AnalyticsHandler();
    EXPECT_TRUE(advertisement && loadingScreenHandler && notificationHandler && analyticsHandler) << row.field;

    for (int again = 0; again < 2; ++again) {
      EXPECT_EQ(OskavelManager::Advertisement(), advertisement);
      EXPECT_EQ(OskavelManager::LoadingScreenHandler(), loadingScreenHandler);
      EXPECT_EQ(OskavelManager::NotificationHandler(), notificationHandler);
      EXPECT_EQ(OskavelManager::AnalyticsHandler(), analyticsHandler);
    }
    // One start-up: the switch went to the services once, and one session object.
    EXPECT_EQ(KitJournal(), (Strings{"local SetEnabledState true", "remote SetEnabledState true"})) << row.field;
    EXPECT_EQ(ObjectsNamed("AnalyticsBehaviourSession"), 1) << row.field;
  }
}

TEST_F(OskavelManagerTest, TheFacadeAndTheLoadingScreensShareOneAdHandler) {
  const auto& adHandler = OskavelManager::Advertisement()->AdHandler();
  ASSERT_TRUE(adHandler);
  EXPECT_EQ(adHandler->Identifier(), "Single");

  auto screen = std::make_shared<scenes_test::JournalLoadingScreen>();
  // Registering a screen also hands it the ad handler, the analytics handler and the scene loader.
  // The journal screen keeps them, so they can be compared with what the manager returns.
  OskavelManager::LoadingScreenHandler()->SetLoadingScreenInstance(screen);
  EXPECT_EQ(screen->adHandler, adHandler);
  EXPECT_EQ(screen->analyticsHandler, OskavelManager::AnalyticsHandler());
  EXPECT_TRUE(std::dynamic_pointer_cast<Oskavel::LoadingScreen::Api::SceneLoader>(screen->sceneLoader));
  EXPECT_EQ(OskavelManager::LoadingScreenHandler()->LoadingScreen(), screen);
}

TEST_F(OskavelManagerTest, UntilARealScreenRegistersThePlaceholderAsksForAnAdReportsAndLoads) {
  engine.WriteScene("Boot", R"({ "objects": [] })");
  engine.WriteScene("Home", R"({ "objects": [] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Boot"));

  const auto& handler = OskavelManager::LoadingScreenHandler();
  EXPECT_TRUE(std::dynamic_pointer_cast<Oskavel::LoadingScreen::Api::NullLoadingScreen>(handler->LoadingScreen()));

  // The null network fails every show; the shared handler passes that on.
  Strings failures;
  // Kept in a variable because the Unsubscribe at the end needs an equal callback, and wrapping
  // the same lambda again would not give one.
  auto onShowFailed = Oskavel::Common::MessageCallback::Function([&](const std::string& m) { failures.push_back(m); });
  OskavelManager::Advertisement()->AdHandler()->OnInterstitialAdShowFailed().Subscribe(onShowFailed);
  // Reading the handler above started the kit, so the SetEnabledState entries are dropped here.
  KitJournal().clear();

  // The failed ad and the screen report both arrive during this call, while the scene changes only
  // in the Step that follows. A failed ad does not hold back the load.
  handler->LoadSceneAndShowLoadingScreen("Home", true);
  EXPECT_EQ(failures, Strings{"NullAdNetwork"});
  EXPECT_EQ(KitJournal(), Strings{"LogScreen Home"});
  engine->Step();
  EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "Home");
  // One scene in total means that Home replaced Boot and was not added beside it.
  EXPECT_EQ(platform::SceneManager::SceneCount(), 1);
  // The lambda refers to the local list of failures, so the subscription is taken back before that
  // list goes out of scope.
  OskavelManager::Advertisement()->AdHandler()->OnInterstitialAdShowFailed().Unsubscribe(onShowFailed);
}

TEST_F(OskavelManagerTest, TheNotificationHandlerHasTheLocalServiceFirstAndTheRemoteSecond) {
  const auto& notifications = OskavelManager::NotificationHandler();
  EXPECT_EQ(KitJournal(), (Strings{"local SetEnabledState true", "remote SetEnabledState true"}));

  KitJournal().clear();
  // A local post reaches the local service alone, whereas the state switch below goes to both,
  // local first.
  notifications->PostLocalNotification(std::make_shared<Oskavel::Notifications::Api::Notification>());
  notifications->SetEnabledState(false);
  EXPECT_EQ(KitJournal(),
            (Strings{"local PostLocalNotification", "local SetEnabledState false", "remote SetEnabledState false"}));
}

TEST_F(OskavelManagerTest, AFailedStartUpReachesEveryReaderAndIsNotRepeated) {
  // Handed over by address further down, so it has to outlive the reads and the Step in this test.
  platform::ClassRegistry clashing;
  Oskavel::RegisterKitClasses(clashing);
  // A second class whose key is "sceneloader": the scene-loader factory cannot be built.
  auto& m = clashing.AddModule("Test.Clash");
  // The name differs from the kit's own class by its prefix, but the prefix does not keep the two
  // keys apart.
  clashing.Class<Oskavel::LoadingScreen::Api::SceneLoader, Oskavel::LoadingScreen::Api::ISceneLoader>(
      m, "Test.SceneLoader", platform::Ctor<>{});
  OskavelManager::ResetForTests(&clashing);

  EXPECT_THROW(OskavelManager::LoadingScreenHandler(), Oskavel::Common::DuplicateKeyError);
  // Reading through another getter gives the same error type, since all getters depend on the one
  // start-up.
  EXPECT_THROW(OskavelManager::Advertisement(), Oskavel::Common::DuplicateKeyError);
  EXPECT_THROW(OskavelManager::AnalyticsHandler(), Oskavel::Common::DuplicateKeyError);
  // The session object was already created when the scene-loader factory failed. A count of two
  // would mean that one of the later reads had run the start-up again.
  EXPECT_EQ(ObjectsNamed("AnalyticsBehaviourSession"), 1);

  // The session object's first frame reads the manager too; the engine logs the error.
  engine->Step();
  EXPECT_TRUE(platform::Log::Contains("Error in AnalyticsBehaviourSession.Start"));
  // The read made in that frame met the stored failure too, so no second object appeared.
  EXPECT_EQ(ObjectsNamed("AnalyticsBehaviourSession"), 1);
}

// Its constructor reads the manager, and the start-up is what constructs it, so the read happens
// while the start-up is still under way.
class ReadsTheManager : public kit_test::JournalAnalyticsService {
 public:
  ReadsTheManager() { OskavelManager::Advertisement(); }
};

TEST_F(OskavelManagerTest, AReadFromInsideTheStartUpIsRefused) {
  platform::ClassRegistry reentrant;
  auto& m = reentrant.AddModule("Test.Reentrant");
  // Registered under the analytics service interface, which is how the start-up comes to build it.
  reentrant.Class<ReadsTheManager, Oskavel::Analytics::Api::IAnalyticsService>(m, "Test.ReadsTheManager",
                                                                               platform::Ctor<>{});
  Oskavel::RegisterKitClasses(reentrant);
  OskavelManager::ResetForTests(&reentrant);

  // The nested read must end in an error, because it asks for objects that the start-up around it
  // has not finished building.
  EXPECT_THROW(OskavelManager::AnalyticsHandler(), std::logic_error);
}

}  // namespace
