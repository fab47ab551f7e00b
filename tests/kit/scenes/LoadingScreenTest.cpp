/*
 * Steps a real loading screen frame by frame and checks when its parts are visible, what progress
 * it reports and when it loads a scene or asks for an interstitial. A covered load goes through a
 * one-second wait, the load, half a second for the ad if one is wanted, and a half-second closing
 * pause; a fake screen has timed progress in place of the wait and load. Times are counted in
 * frames at 60 a second, with a small tolerance. Further tests cover overlapping requests, a
 * second screen and the return to the placeholder.
 */
#include "kit/scenes/LoadingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kit/common/OskavelManager.h"
#include "kit/scenes/NullLoadingScreen.h"
#include "tests/kit/scenes/LoadingScreenFixture.h"

namespace {

using Oskavel::OskavelManager;
using scenes_test::Journal;
using scenes_test::ScreenObject;

class LoadingScreenTest : public scenes_test::LoadingScreenFixture {
 protected:
  // Progress after each frame until the cover goes, and whether the background was
  // still up in that frame.
  struct Trace {
    std::vector<float> progress;
    int backgroundFrames = 0;
  };
  // Steps first and samples afterwards, so entry i holds the progress after i + 1 frames and the
  // last entry belongs to the frame that removed the cover. The limit, ten seconds by default,
  // ends the loop if the cover stays up.
  Trace Follow(LoadingScreen& screen, int limit = 600) {
    Trace t;
    while (Shown("Cover") && static_cast<int>(t.progress.size()) < limit) {
      engine->Step();
      t.progress.push_back(screen.Progress());
      if (Shown("Background")) ++t.backgroundFrames;
    }
    return t;
  }
};

TEST_F(LoadingScreenTest, FirstFrameRegistersWithTheKitsHandler) {
  LoadingScreen& screen = StartBoot();
  EXPECT_EQ(OskavelManager::LoadingScreenHandler()->LoadingScreen().get(), &screen);
  EXPECT_FALSE(Shown("Cover"));
}

TEST_F(LoadingScreenTest, AShortFakeScreenLastsOneSecondOfProgressAndTheClosingPause) {
  LoadingScreen& screen = StartBoot();
  // Shorter than the minimum: 0.2 s is asked for, but progress still takes a full second. With the
  // half-second pause that makes 1.5 s, or 90 frames.
  screen.ShowFakeLoadingScreen(0.2f, false);
  // Up at once, from 0.
  EXPECT_TRUE(Shown("Cover"));
  EXPECT_TRUE(Shown("Overlay"));
  EXPECT_TRUE(Shown("Background"));
  EXPECT_EQ(screen.Progress(), 0);
  EXPECT_TRUE(screen.IsLoading());

  Trace t = Follow(screen);
  // 1.5 s at 60 frames a second, give or take a frame of rounding at each wait.
  EXPECT_GE(t.progress.size(), 89u);
  EXPECT_LE(t.progress.size(), 93u);
  // One second of rising progress under the background, then 100 to the end.
  EXPECT_GE(t.backgroundFrames, 59);
  EXPECT_LE(t.backgroundFrames, 62);
  for (std::size_t i = 1; i < t.progress.size(); ++i) EXPECT_GE(t.progress[i], t.progress[i - 1]) << i;
  // Entry 29 is the 30th frame, 30/60 of the way through the second, hence about 50.
  EXPECT_NEAR(t.progress[29], 50, 2) << "half a second into one";
  EXPECT_EQ(t.progress.back(), 100);
  EXPECT_LE(*std::max_element(t.progress.begin(), t.progress.end()), 100);
  EXPECT_FALSE(Shown("Overlay"));
  EXPECT_FALSE(screen.IsLoading());
  EXPECT_TRUE(requests.empty());
  EXPECT_TRUE(journal.empty()) << "a fake screen loads nothing";
}

TEST_F(LoadingScreenTest, AFakeScreenWithAnAdAsksOnceProgressIsFullAndUncoversASecondLater) {
  LoadingScreen& screen = StartBoot();
  screen.ShowFakeLoadingScreen(3, true);

  int frames = 0;
  // The bound ends the loop if the request is never made; the assertion after it then fails.
  while (requests.empty() && frames < 400) {
    engine->Step();
    ++frames;
  }
  ASSERT_EQ(requests, std::vector<bool>{false}) << "over the scene the player is in";
  // Three seconds at 60 frames each.
  EXPECT_NEAR(frames, 180, 2);
  EXPECT_EQ(screen.Progress(), 100);
  EXPECT_FALSE(Shown("Background"));
  EXPECT_TRUE(Shown("Overlay"));
  EXPECT_TRUE(Shown("Cover"));

  int rest = FramesUntilUncovered();
  // Half a second for the ad and half a second of closing pause, 30 frames each.
  EXPECT_NEAR(rest, 60, 2);
  EXPECT_FALSE(Shown("Overlay"));
  EXPECT_EQ(requests.size(), 1u);
}

TEST_F(LoadingScreenTest, ALoadWaitsASecondLoadsThenAsksForTheAdAfterTheNewScene) {
  LoadingScreen& screen = StartBoot();
  screen.LoadSceneAndShowLoadingScreen("Home", true);

  // Five frames short of the 60 the wait takes; the ten that follow cover the end of the wait and
  // the load.
  engine->RunFrames(55);
  EXPECT_TRUE(journal.empty()) << "the first second only shows the screen";
  EXPECT_EQ(screen.Progress(), 0);
  engine->RunFrames(10);
  // The load takes two frames; the ad is asked for once the new scene is there.
  EXPECT_EQ(journal, (Journal{"LogScreen Home", "LoadSceneAsync Home Single", "interstitial after a load"}));
  EXPECT_EQ(Scene(), "Home");
  EXPECT_EQ(screen.Progress(), 100);
  EXPECT_TRUE(Shown("Overlay"));
  EXPECT_FALSE(Shown("Background"));

  int frames = FramesUntilUncovered();
  // What is left of the ad's half second and the closing pause.
  EXPECT_NEAR(frames, 59, 3);
  EXPECT_EQ(requests, std::vector<bool>{true});
  EXPECT_FALSE(screen.IsLoading());
  EXPECT_EQ(LoadingScreen::Instance(), &screen) << "the screen survives the load";
}

TEST_F(LoadingScreenTest, ALoadThatFailsStillUncoversAndTellsTheAdStepNothingChanged) {
  LoadingScreen& screen = StartBoot();
  // No scene of this name was written, so the load cannot succeed. The sequence must still reach
  // its end, or the cover would stay up for good.
  screen.LoadSceneAndShowLoadingScreen("Nowhere", true);
  FramesUntilUncovered();
  EXPECT_EQ(Scene(), "Boot");
  // False because the active scene is still the one the player was in.
  EXPECT_EQ(requests, std::vector<bool>{false});
  EXPECT_FALSE(screen.IsLoading());
}

TEST_F(LoadingScreenTest, RequestsDuringASequenceAreDroppedAndStartNoSecondLoad) {
  LoadingScreen& screen = StartBoot();
  screen.LoadSceneAndShowLoadingScreen("Home", false);
  screen.LoadSceneAndShowLoadingScreen("Spa", true);  // the same frame
  // Half a second in, the first load is still waiting, so these requests meet a sequence that has
  // not yet touched the scene.
  engine->RunFrames(30);
  screen.LoadSceneAndShowLoadingScreen("Spa", false);
  screen.ShowFakeLoadingScreen(5, true);
  FramesUntilUncovered();

  EXPECT_EQ(journal, (Journal{"LogScreen Home", "LoadSceneAsync Home Single"}));
  EXPECT_EQ(Scene(), "Home");
  EXPECT_TRUE(requests.empty());
  // Two more seconds would bring out a request that had been queued rather than dropped.
  engine->RunFrames(120);
  EXPECT_EQ(Scene(), "Home");

  // Free again once the sequence is over.
  screen.LoadSceneAndShowLoadingScreen("Spa", false);
  FramesUntilUncovered();
  EXPECT_EQ(Scene(), "Spa");
}

TEST_F(LoadingScreenTest, ALoadWithoutTheScreenShowsNothingAsksForNoAdAndIsNeverDropped) {
  LoadingScreen& screen = StartBoot();
  screen.LoadSceneWithoutLoadingScreen("Home");
  // Compared before any frame runs, so there is no one-second wait on this path.
  EXPECT_EQ(journal, (Journal{"LogScreen Home", "LoadSceneAsync Home Single"})) << "asked for at once";
  for (int i = 0; i < 90; ++i) {
    engine->Step();
    ASSERT_FALSE(Shown("Cover")) << i;
  }
  EXPECT_EQ(Scene(), "Home");
  EXPECT_EQ(screen.Progress(), 100);
  EXPECT_FALSE(screen.IsLoading());

  // Also while a sequence runs, which goes on untouched.
  screen.ShowFakeLoadingScreen(2, false);
  // Ten frames into a two-second sequence, so the cover is still up when the other load comes in.
  engine->RunFrames(10);
  screen.LoadSceneWithoutLoadingScreen("Spa");
  engine->RunFrames(3);
  EXPECT_EQ(Scene(), "Spa");
  EXPECT_TRUE(Shown("Cover"));
  EXPECT_TRUE(screen.IsLoading());
  FramesUntilUncovered();
  EXPECT_TRUE(requests.empty());
}

TEST_F(LoadingScreenTest, WithoutABackgroundTheSequenceRunsWithCanvasAndOverlay) {
  LoadingScreen& screen = StartBoot(ScreenObject("Loader", false));
  screen.LoadSceneAndShowLoadingScreen("Home", false);
  EXPECT_TRUE(Shown("Cover"));
  EXPECT_TRUE(Shown("Overlay"));
  int frames = FramesUntilUncovered();
  // About 60 frames of waiting, two for the load and 30 for the closing pause; no ad was asked
  // for, so its half second is absent.
  EXPECT_NEAR(frames, 92, 3);
  EXPECT_EQ(Scene(), "Home");
  EXPECT_FALSE(Shown("Overlay"));
}

TEST_F(LoadingScreenTest, ShowAndHideSwitchOnlyTheirOwnParts) {
  LoadingScreen& screen = StartBoot();
  screen.ShowLoadingScreen();
  EXPECT_TRUE(Shown("Cover"));
  EXPECT_TRUE(Shown("Background"));
  // Raising the overlay is left to the timed sequences; a plain show does not touch it.
  EXPECT_FALSE(Shown("Overlay"));
  screen.HideLoadingScreen();
  EXPECT_FALSE(Shown("Cover"));
  screen.ShowLoadingScreen();
  EXPECT_TRUE(Shown("Background")) << "hiding leaves the background switched on beneath";
}

TEST_F(LoadingScreenTest, ASecondScreenRemovesItselfAndTheFirstKeepsServing) {
  LoadingScreen& first = StartBoot();
  engine.WriteScene("Again", "{ \"objects\": [ " + ScreenObject("SecondLoader") + " ] }");
  platform::SceneManager::LoadScene("Again");
  // Leaves time for the load to finish and for the newcomer to remove itself.
  engine->RunFrames(3);

  EXPECT_FALSE(Shown("SecondLoader"));
  EXPECT_TRUE(Shown("Loader"));
  EXPECT_EQ(LoadingScreen::Instance(), &first);
  const auto& handler = OskavelManager::LoadingScreenHandler();
  EXPECT_EQ(handler->LoadingScreen().get(), &first);

  // Goes through the handler, which shows that the second screen did not take over the
  // registration on its way out.
  handler->LoadSceneAndShowLoadingScreen("Home", false);
  EXPECT_TRUE(first.IsLoading());
  FramesUntilUncovered();
  EXPECT_EQ(Scene(), "Home");
}

TEST_F(LoadingScreenTest, AScreenThatGoesGivesTheHandlerBackThePlaceholder) {
  StartBoot();
  platform::SceneObject::Destroy(platform::SceneObject::Find("Loader"));
  // The object is gone only once a frame has run, so the checks have to wait for this step.
  engine->Step();
  EXPECT_EQ(LoadingScreen::Instance(), nullptr);
  const auto& handler = OskavelManager::LoadingScreenHandler();
  EXPECT_TRUE(std::dynamic_pointer_cast<Oskavel::LoadingScreen::Api::NullLoadingScreen>(handler->LoadingScreen()));
  // A placeholder without services would throw here, so this also shows that it was initialised
  // when it took over.
  handler->LoadSceneWithoutLoadingScreen("Home");
  engine->Step();
  EXPECT_EQ(Scene(), "Home");
}

}  // namespace
