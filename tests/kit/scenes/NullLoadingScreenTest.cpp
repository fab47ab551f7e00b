/*
 * Checks the placeholder used when no real loading screen is present. Its load requests take one
 * path whatever the arguments: ask for an interstitial, report the scene, load it at once. The
 * journal doubles share one list, which makes that order visible, and the ad double keeps the
 * callbacks it was handed so that they can be compared and called. Show, hide and fake-screen
 * requests must leave no trace.
 */
#include "kit/scenes/NullLoadingScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "kit/common/NullReferenceError.h"
#include "tests/kit/scenes/Journal.h"
#include "tests/kit/scenes/JournalAdHandler.h"
#include "tests/kit/scenes/JournalAnalyticsHandler.h"
#include "tests/kit/scenes/JournalSceneLoader.h"
#include "tests/support/TestEngine.h"

namespace {

using Oskavel::LoadingScreen::Api::NullLoadingScreen;
using scenes_test::Journal;
using scenes_test::JournalAdHandler;
using scenes_test::JournalAnalyticsHandler;
using scenes_test::JournalSceneLoader;

class NullLoadingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.WriteScene("Home", R"({ "objects": [] })");
    // Loads need all three services, so Init comes before any test body.
    screen.Init(sceneLoader, adHandler, analytics);
  }

  testing_support::TestEngine engine;
  Journal journal;
  std::shared_ptr<JournalSceneLoader> sceneLoader = std::make_shared<JournalSceneLoader>(journal);
  std::shared_ptr<JournalAdHandler> adHandler = std::make_shared<JournalAdHandler>(journal);
  std::shared_ptr<JournalAnalyticsHandler> analytics = std::make_shared<JournalAnalyticsHandler>(journal);
  NullLoadingScreen screen;
};

TEST_F(NullLoadingScreenTest, EveryLoadAsksForAnInterstitialThenReportsThenLoadsAlone) {
  const std::function<void()> loads[] = {
      [&] { screen.LoadSceneWithoutLoadingScreen("Home"); },
      [&] { screen.LoadSceneAndShowLoadingScreen("Home", true); },
      [&] { screen.LoadSceneAndShowLoadingScreen("Home", false); },
  };
  // The last load passes false for the ad and still expects the request: the placeholder ignores
  // the flag.
  for (const auto& load : loads) {
    journal.clear();
    load();
    EXPECT_EQ(journal, (Journal{"ShowInterstitialAd()", "LogScreen Home", "LoadScene Home Single"}));
  }
}

TEST_F(NullLoadingScreenTest, EveryPlaceholderHandsTheAdHandlerTheSameTwoCallbacksThatDoNothing) {
  screen.LoadSceneWithoutLoadingScreen("Home");
  // Copied, because the next load overwrites the callbacks kept by the ad double.
  const auto closed = adHandler->onClosed;
  const auto failed = adHandler->onFailed;
  ASSERT_TRUE(closed);
  ASSERT_TRUE(failed);
  EXPECT_FALSE(closed == failed);

  // A separate instance must hand over an equal pair, so the callbacks are shared and not made per
  // screen.
  NullLoadingScreen other;
  other.Init(sceneLoader, adHandler, analytics);
  const std::function<void()> loads[] = {
      [&] { screen.LoadSceneAndShowLoadingScreen("Home", true); },
      [&] { other.LoadSceneWithoutLoadingScreen("Home"); },
      [&] { other.LoadSceneAndShowLoadingScreen("Home", false); },
  };
  for (const auto& load : loads) {
    load();
    EXPECT_TRUE(adHandler->onClosed == closed);
    EXPECT_TRUE(adHandler->onFailed == failed);
  }
  // The loads above filled the journal; emptied here, it shows that calling the callbacks adds
  // nothing.
  journal.clear();
  closed();
  failed();
  EXPECT_TRUE(journal.empty());
}

TEST_F(NullLoadingScreenTest, ScreenOperationsDoNothing) {
  screen.ShowFakeLoadingScreen(3, true);
  screen.ShowLoadingScreen();
  screen.HideLoadingScreen();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(screen.Progress(), 0);
}

TEST_F(NullLoadingScreenTest, AMissingServiceStopsTheLoadBeforeAnythingHappens) {
  NullLoadingScreen uninitialised;
  EXPECT_THROW(uninitialised.LoadSceneWithoutLoadingScreen("Home"), Oskavel::Common::NullReferenceError);

  NullLoadingScreen withoutLoader;
  // The ad handler and analytics are present. A load normally begins with the ad request, so the
  // empty journal below proves that the loader is checked before that request goes out.
  withoutLoader.Init(nullptr, adHandler, analytics);
  EXPECT_THROW(withoutLoader.LoadSceneAndShowLoadingScreen("Home", true), Oskavel::Common::NullReferenceError);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
