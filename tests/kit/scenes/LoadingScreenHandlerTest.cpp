/*
 * Checks the handler that stands between callers and whichever loading screen is registered.
 * Registering a screen makes it current and then passes it the handler's three services; later
 * requests go to that screen alone. Most tests use recording screens with a journal of their own,
 * while the fixture's journal shows what reaches the services. One test registers the placeholder
 * instead, to follow a request through to a real scene change.
 */
#include "kit/scenes/LoadingScreenHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "kit/common/ArgumentNullError.h"
#include "kit/common/NullReferenceError.h"
#include "kit/scenes/NullLoadingScreen.h"
#include "platform/scene/SceneManager.h"
#include "tests/kit/scenes/Journal.h"
#include "tests/kit/scenes/JournalAdHandler.h"
#include "tests/kit/scenes/JournalAnalyticsHandler.h"
#include "tests/kit/scenes/JournalLoadingScreen.h"
#include "tests/kit/scenes/JournalSceneLoader.h"
#include "tests/support/TestEngine.h"

namespace {

using Oskavel::LoadingScreen::Api::LoadingScreenHandler;
using Oskavel::LoadingScreen::Api::NullLoadingScreen;
using platform::LoadSceneMode;
using platform::SceneManager;
using scenes_test::Journal;
using scenes_test::JournalAdHandler;
using scenes_test::JournalAnalyticsHandler;
using scenes_test::JournalLoadingScreen;
using scenes_test::JournalSceneLoader;

class LoadingScreenHandlerTest : public ::testing::Test {
 protected:
  // Each scene holds one object named after it, such as HomeObject, so a test can tell from the
  // objects which scenes are still loaded.
  void SetUp() override {
    for (const char* name : {"Boot", "Home", "Extra"})
      engine.WriteScene(name, std::string(R"({ "objects": [ { "name": ")") + name + R"(Object" } ] })");
  }

  testing_support::TestEngine engine;
  // Must be declared before the doubles, which bind to it, and they before the handler, which is
  // built from them: members are initialised in this order.
  Journal journal;
  std::shared_ptr<JournalSceneLoader> sceneLoader = std::make_shared<JournalSceneLoader>(journal);
  std::shared_ptr<JournalAdHandler> adHandler = std::make_shared<JournalAdHandler>(journal);
  std::shared_ptr<JournalAnalyticsHandler> analytics = std::make_shared<JournalAnalyticsHandler>(journal);
  LoadingScreenHandler handler{sceneLoader, adHandler, analytics};
};

TEST_F(LoadingScreenHandlerTest, WithThePlaceholderALoadWithScreenAndAdAsksForAnAdReportsTheSceneAndLoadsItAlone) {
  ASSERT_TRUE(engine->Scenes().LoadNow("Boot"));
  // A second scene is open so that loading alone can be told from adding: the count has to drop
  // from two to one.
  ASSERT_TRUE(engine->Scenes().LoadNow("Extra", LoadSceneMode::Additive));
  handler.SetLoadingScreenInstance(std::make_shared<NullLoadingScreen>());

  handler.LoadSceneAndShowLoadingScreen("Home", true);

  // Checked before a frame is run, so all three calls are made within the request itself; the
  // scene change is checked after the step.
  EXPECT_EQ(journal, (Journal{"ShowInterstitialAd()", "LogScreen Home", "LoadScene Home Single"}));
  EXPECT_TRUE(adHandler->onClosed);
  EXPECT_TRUE(adHandler->onFailed);
  engine->Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Home");
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_FALSE(platform::SceneObject::Find("BootObject"));
  EXPECT_FALSE(platform::SceneObject::Find("ExtraObject"));
}

TEST_F(LoadingScreenHandlerTest, ProgressIsZeroWhateverTheScreenReports) {
  auto screen = std::make_shared<JournalLoadingScreen>();
  // Any nonzero value would do: it shows that the handler answers 0 itself and does not pass the
  // screen's progress on.
  screen->progress = 42;
  handler.SetLoadingScreenInstance(screen);

  EXPECT_EQ(handler.Progress(), 0);
  EXPECT_EQ(handler.LoadingScreen()->Progress(), 42);
}

TEST_F(LoadingScreenHandlerTest, EachRegisteredScreenGetsTheSameServicesAndTheLatestTakesTheRequests) {
  auto first = std::make_shared<JournalLoadingScreen>();
  auto second = std::make_shared<JournalLoadingScreen>();
  handler.SetLoadingScreenInstance(first);
  handler.SetLoadingScreenInstance(second);

  EXPECT_EQ(handler.LoadingScreen(), second);
  // The replaced screen is checked as well: registering the second must not run Init on the first
  // again.
  for (const auto& screen : {first, second}) {
    EXPECT_EQ(screen->inits, 1);
    EXPECT_EQ(screen->sceneLoader, sceneLoader);
    EXPECT_EQ(screen->adHandler, adHandler);
    EXPECT_EQ(screen->analyticsHandler, analytics);
  }

  // Pairs a request made to the handler with the one line it must leave in the current screen's
  // journal.
  struct Row {
    std::function<void()> request;
    std::string expected;
  };
  const Row rows[] = {
      {[&] { handler.LoadSceneWithoutLoadingScreen("Home"); }, "LoadSceneWithoutLoadingScreen Home"},
      {[&] { handler.LoadSceneAndShowLoadingScreen("Home", true); }, "LoadSceneAndShowLoadingScreen Home ad"},
      {[&] { handler.LoadSceneAndShowLoadingScreen("Extra", false); }, "LoadSceneAndShowLoadingScreen Extra no ad"},
      {[&] { handler.ShowFakeLoadingScreen(2.5f, true); }, "ShowFakeLoadingScreen 2.500000 ad"},
      {[&] { handler.ShowLoadingScreen(); }, "ShowLoadingScreen"},
      {[&] { handler.HideLoadingScreen(); }, "HideLoadingScreen"},
  };
  for (const auto& row : rows) {
    // Emptied for each row, so the comparison also fails if a request is passed on twice.
    second->journal.clear();
    row.request();
    EXPECT_EQ(second->journal, Journal{row.expected});
  }
  EXPECT_TRUE(first->journal.empty());
  // The handler itself neither reports nor loads anything.
  EXPECT_TRUE(journal.empty());
}

TEST_F(LoadingScreenHandlerTest, TheNewScreenIsTheCurrentOneWhenItsInitRuns) {
  auto first = std::make_shared<JournalLoadingScreen>();
  auto second = std::make_shared<JournalLoadingScreen>();
  handler.SetLoadingScreenInstance(first);
  std::shared_ptr<Oskavel::LoadingScreen::Api::ILoadingScreen> seen;
  // If Init ran before the handler switched screens, seen would hold the first screen and the
  // request below would land in its journal.
  second->onInit = [&] {
    seen = handler.LoadingScreen();
    handler.ShowLoadingScreen();
  };
  handler.SetLoadingScreenInstance(second);
  EXPECT_EQ(seen, second);
  EXPECT_EQ(second->journal, Journal{"ShowLoadingScreen"});
  EXPECT_TRUE(first->journal.empty());
}

TEST_F(LoadingScreenHandlerTest, AbsentScreensAndServicesAreRefused) {
  // No screen has been registered yet, so there is nothing to forward the request to.
  EXPECT_THROW(handler.LoadSceneAndShowLoadingScreen("Home", true), Oskavel::Common::NullReferenceError);

  auto screen = std::make_shared<JournalLoadingScreen>();
  handler.SetLoadingScreenInstance(screen);
  EXPECT_THROW(handler.SetLoadingScreenInstance(nullptr), Oskavel::Common::ArgumentNullError);
  // The refused null must leave the earlier registration in place.
  EXPECT_EQ(handler.LoadingScreen(), screen);

  // One service is missing at a time, so each check is reached on its own.
  EXPECT_THROW(LoadingScreenHandler(nullptr, adHandler, analytics), Oskavel::Common::ArgumentNullError);
  EXPECT_THROW(LoadingScreenHandler(sceneLoader, nullptr, analytics), Oskavel::Common::ArgumentNullError);
  EXPECT_THROW(LoadingScreenHandler(sceneLoader, adHandler, nullptr), Oskavel::Common::ArgumentNullError);
}

}  // namespace
