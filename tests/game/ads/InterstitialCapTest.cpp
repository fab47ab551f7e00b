/*
 * Checks when an interstitial may appear behind the loading screen: not in the first 180 s of
 * play, not within 180 s of the last one, and not where no new scene follows. Each test sets the
 * device clock with At and then starts a scene change. PlayToTheEnd steps the engine until loading
 * is over, notes whether an ad covered the screen, closes it and gets the next one ready. The log
 * tells which rule held an ad back.
 */
#include "game/ads/InterstitialCap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/Vesk_MediationHandler.h"
#include "game/core/CommonManager.h"
#include "kit/common/OskavelManager.h"
#include "kit/scenes/LoadingScreen.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdTestMode.h"
#include "tests/support/GameEngine.h"

using namespace game;

namespace {

using Oskavel::OskavelManager;
using LoadingScreen = Oskavel::LoadingScreen::Impl::LoadingScreen;

// The real Boot scene (handler, loading screen and cap) on a clock the test sets, with
// the ad network answering loads only when told.
class InterstitialCapTest : public ::testing::Test {
 protected:
  // The managers keep state between tests, so they are reset before the engine runs. The clock is
  // set before Boot too, which makes second 0 the start of play.
  void SetUp() override {
    CommonManager::ResetForNewRun();
    OskavelManager::ResetForTests();
    At(0);
    std::string failure;
    ASSERT_EQ(game.Run("start Boot\nframes 2", &failure), 0) << failure;
    ReadyInterstitial();
  }
  // The engine goes down first, while the managers its objects use are still in place.
  void TearDown() override {
    game->Shutdown();
    OskavelManager::ResetForTests();
    CommonManager::ResetForNewRun();
  }

  // Seconds after the start of play on the device's clock.
  void At(int seconds) {
    // Second 400, for example, becomes 36400 and so 10:06:40; the negative times used below reach
    // back to 09:00.
    const int t = 10 * 3600 + seconds;  // from 10:00, never before midnight
    game->Clock().Set({2026, 12, 24, t / 3600, t / 60 % 60, t % 60});
  }
  void ReadyInterstitial() {
    ads.ResolveAndFlush();
    game->Step();
  }
  // A scene change with the loading screen and an interstitial, played to its end;
  // whether an interstitial came up, which is then closed and reloaded.
  bool LoadWithAd(const std::string& scene, int seconds) {
    At(seconds);
    // Marked before the load starts, so that Logged searches the lines of this scene change alone.
    mark = platform::Log::Lines().size();
    OskavelManager::LoadingScreenHandler()->LoadSceneAndShowLoadingScreen(scene, true);
    return PlayToTheEnd();
  }
  bool PlayToTheEnd() {
    bool covered = false;
    // The limit of 400 frames turns a loading screen that hangs into a failed check below instead
    // of an endless loop.
    for (int i = 0; i < 400 && LoadingScreen::Instance()->IsLoading(); ++i) {
      game->Step();
      // Kept once true, since the result must tell whether an ad came up in any frame, not just
      // the last.
      covered = covered || ads.Screen().CoversScreen();
    }
    EXPECT_FALSE(LoadingScreen::Instance()->IsLoading());
    if (covered) {
      ads.Flush();
      auto o = ads.Screen().State().overlay;
      EXPECT_TRUE(o);
      if (o)
        ads.Screen().Tap(o->closeButton.x + o->closeButton.width / 2, o->closeButton.y + o->closeButton.height / 2);
      ads.Flush();
      game->Step();
      // Without a fresh interstitial the next break would show none for lack of an ad, and the cap
      // would not be tested.
      ReadyInterstitial();
    }
    return covered;
  }
  bool Logged(const std::string& text) const {
    for (const auto& line : platform::Log::LinesSince(mark))
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  testing_support::GameEngine game;
  platform::ads::AdTestMode ads;
  std::size_t mark = 0;
};

// One scene change in a row of them: when it happens, where it leads, whether an ad shows and, if
// not, the logged reason.
struct Break {
  int seconds;
  const char* scene;
  bool shown;
  const char* heldBecause;
};

TEST_F(InterstitialCapTest, NoAdInTheFirstThreeMinutesNorWithinThreeMinutesOfTheLast) {
  // The ad at 181 starts a pause, so 300 is 119 s later and refused, while 362 is 181 s later and
  // allowed. That one starts a new pause, which refuses 400.
  for (const Break& b : {Break{60, "Characters", false, "within the first 180 s of play"},
                         Break{179, "Modes", false, "within the first 180 s of play"}, Break{181, "Sewing", true, ""},
                         Break{300, "Modes", false, "within 180 s of the last one"}, Break{362, "Sewing", true, ""},
                         Break{400, "Modes", false, "within 180 s of the last one"}}) {
    EXPECT_EQ(LoadWithAd(b.scene, b.seconds), b.shown) << b.seconds;
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name, b.scene);
    if (!b.shown) {
      EXPECT_TRUE(Logged(std::string("Interstitial held back: ") + b.heldBecause)) << b.seconds;
    }
  }
}

TEST_F(InterstitialCapTest, AnAdThatWasNotReadyDoesNotStartThePause) {
  // A fresh interstitial whose load is left unanswered.
  Vesk_MediationHandler::Instance->RequestInterstitial();
  // 200 s is past the quiet start, so the missing ad is the sole reason for none. Had this attempt
  // started a pause, the one at 210 would be refused.
  EXPECT_FALSE(LoadWithAd("Sewing", 200));
  EXPECT_TRUE(Logged("Interstitial is not ready yet"));
  ReadyInterstitial();
  EXPECT_TRUE(LoadWithAd("Modes", 210)) << "10 s after an ad that never showed";
}

TEST_F(InterstitialCapTest, LevelModeShowsNoAdBeforeALevelsFirstEntry) {
  CommonManager::GameMode = "Level";
  EXPECT_FALSE(LoadWithAd("Sewing", 400));
  EXPECT_TRUE(Logged("Interstitial held back: first entry of this level in Level mode"));
  EXPECT_FALSE(LoadWithAd("Modes", 401));
  // This comes one second after a refusal, so a held-back ad starts no pause of its own.
  EXPECT_TRUE(LoadWithAd("Sewing", 402)) << "the second entry";
}

TEST_F(InterstitialCapTest, NoAdOverTheSceneThePlayerIsStillIn) {
  At(1000);
  mark = platform::Log::Lines().size();
  // The fake loading screen covers the current scene and leads to no other, so an ad here would
  // interrupt play.
  OskavelManager::LoadingScreenHandler()->ShowFakeLoadingScreen(3, true);
  EXPECT_FALSE(PlayToTheEnd());
  EXPECT_TRUE(Logged("Interstitial held back: no new scene behind the loading screen"));

  // A scene that cannot be loaded: the load fails and the player stays.
  EXPECT_FALSE(LoadWithAd("NoSuchScene", 1010));
  EXPECT_TRUE(Logged("Interstitial held back: no new scene behind the loading screen"));
  EXPECT_TRUE(LoadWithAd("Sewing", 1020)) << "the interstitial was kept for a real break";
}

TEST_F(InterstitialCapTest, AClockSetBackRestartsTheWaitItFallsInto) {
  ASSERT_TRUE(LoadWithAd("Sewing", 600));
  // The last ad, at 600, now lies in the future. The wait starts over from 300 and ends at 480,
  // between the two checks that follow.
  EXPECT_FALSE(LoadWithAd("Modes", 300));
  EXPECT_TRUE(Logged("within 180 s of the last one"));
  EXPECT_FALSE(LoadWithAd("Sewing", 479)) << "counted from the time set";
  EXPECT_TRUE(LoadWithAd("Modes", 481));

  // Before the start of play: the quiet start begins again.
  At(-3600);
  // A frame at the earlier time lets the new count begin there; the next load comes 179 s after
  // it.
  game->Step();
  EXPECT_FALSE(LoadWithAd("Sewing", -3600 + 179));
  EXPECT_TRUE(Logged("within the first 180 s of play"));
}

TEST_F(InterstitialCapTest, BootAgainKeepsTheFirstCap) {
  InterstitialCap* first = InterstitialCap::Instance.Get();
  ASSERT_TRUE(first);
  EXPECT_FALSE(LoadWithAd("Boot", 100));
  game->RunFrames(3);
  EXPECT_EQ(InterstitialCap::Instance.Get(), first);
  // Counted from the second Boot, at 100, this would be 100 s into play and refused.
  EXPECT_TRUE(LoadWithAd("Sewing", 200)) << "still counting from the first start";
}

}  // namespace
