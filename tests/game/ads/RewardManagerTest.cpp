/*
 * Follows a row of locked rewards from tap to unlock: a tap opens an offer, the offer plays a
 * rewarded video, and the reward stores a "1" at that place in the saved text. The first group
 * builds small scenes, calls the RewardManager directly and moves the ad screen's time by hand.
 * The second runs the Boot and RewardsDemo scenes with scripted taps and holds. In both, Boot must
 * come first, since it brings the handler and answers the first video load. Ad events reach the
 * game after a flush and a frame, so most results are read after Settle.
 */
#include "game/ads/RewardManager.h"

#include <gtest/gtest.h>

#include "game/ads/VideoAdHandler.h"
#include "platform/media/ParticleSystem.h"
#include "platform/services/ads/AdLayer.h"
#include "platform/scene/Transform.h"
#include "platform/services/ads/AdTestMode.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/game/ads/MediationFixture.h"
#include "tests/support/GameEngine.h"

using namespace game;
using platform::Log;
using platform::SceneObject;
using platform::ads::AdKind;
using platform::ads::AdOutcome;

namespace {

// A row of four: objects O0..O3, their buttons B0..B3 (renamed by the row), the two
// pop-ups and a burst. `managerFields` is spliced into the RewardManager.
std::string RowScene(const std::string& managerFields) {
  // Objects and buttons end in a comma because the pop-ups follow them in the same list. The
  // references close their arrays, so their comma goes in front of each one but the first.
  std::string objs, btns, objRefs, btnRefs;
  for (int i = 0; i < 4; ++i) {
    // The four objects stand at x -300, -100, 100 and 300.
    const std::string n = std::to_string(i), x = std::to_string(-300 + 200 * i);
    objs += R"({ "id": "o)" + n + R"(", "name": "O)" + n + R"(", "position": [)" + x + R"(, 0],
        "components": [ { "type": "RectTransform", "size": [150, 150] }, { "type": "Image" }, { "type": "CanvasGroup" } ] },)";
    btns += R"({ "id": "b)" + n + R"(", "name": "B)" + n + R"(", "position": [0, -200],
        "components": [ { "type": "RectTransform", "size": [150, 150] }, { "type": "Image" }, { "type": "CanvasGroup" },
                        { "type": "Button" } ] },)";
    objRefs += std::string(i ? ", " : "") + R"({"ref": "o)" + n + R"("})";
    btnRefs += std::string(i ? ", " : "") + R"({"ref": "b)" + n + R"("})";
  }
  return R"({ "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "RectTransform" } ], "children": [ )" +
         objs + btns + R"(
      { "id": "pop1", "name": "Pop1", "active": false, "components": [ { "type": "RectTransform" } ] },
      { "id": "pop2", "name": "Pop2", "active": false, "components": [ { "type": "RectTransform" } ] },
      { "id": "burst", "name": "Burst", "components": [ { "type": "ParticleSystem", "playOnAwake": false, "looping": false } ] },
      { "name": "Row", "components": [ { "type": "RewardManager", "rewardName": "Stickers", "rewardLength": 4,
          "adPop1": {"ref": "pop1"}, "adPop2": {"ref": "pop2"}, "rewardPart": {"ref": "burst"},
          "rewardBtns": [ )" +
         btnRefs + R"( ], "rewardObjs": [ )" + objRefs + R"( ] )" +
         (managerFields.empty() ? "" : ", " + managerFields) + R"( } ] } ] })";
}

std::string GatewayObject() { return R"({ "name": "Gateway", "components": [ { "type": "VideoAdHandler" } ] })"; }

class RewardManagerTest : public ads_test::MediationFixture {
 protected:
  // The gateway's callbacks are static and outlive a test, so one left by an earlier row is
  // cleared here.
  RewardManagerTest() {
    VideoAdHandler::callBack = nullptr;
    VideoAdHandler::startCallback = nullptr;
    VideoAdHandler::failedCallback = nullptr;
  }

  // The handler and gateway, as Boot leaves them, with the first video answered.
  void Boot(AdOutcome video = AdOutcome::Fill()) {
    // The first outcome goes to the video and the second to the interstitial, in the order the
    // handler asks for them.
    ads.ScriptNext({video, AdOutcome::Fill()});
    StartScene("Boot", {ads_test::HandlerObject(), GatewayObject()});
    Deliver();
  }
  RewardManager& StartRow(const std::string& fields = R"("rewardOnStart": true)") {
    // Each call loads a new scene in the same engine. A second call therefore acts as a later
    // visit, with the stored settings kept.
    StartScene("Row" + std::to_string(++rows_), {RowScene(fields)});
    auto* m = SceneObject::Find("Row").GetComponent<RewardManager>();
    if (!m) ADD_FAILURE() << "no row";
    return *m;
  }
  // The fallback text tells a key that was never stored from one that holds an empty text.
  std::string Stored() { return engine->Settings().GetString("Stickers", "<none>"); }
  static platform::CanvasGroup& Group(const SceneObject& o) { return *o.GetComponent<platform::CanvasGroup>(); }
  // "1" where reward i's object takes touches, "0" where not.
  static std::string Usable(const RewardManager& m) {
    std::string s;
    // Both flags must be on; an object with just one of them set counts as locked.
    for (const auto& o : m.rewardObjs) s += Group(o).interactable && Group(o).blocksRaycasts ? "1" : "0";
    return s;
  }
  // "1" where reward i's button shows and takes touches.
  static std::string Offered(const RewardManager& m) {
    std::string s;
    for (const auto& b : m.rewardBtns)
      s += b.ActiveInHierarchy() && Group(b).alpha > 0 && Group(b).interactable ? "1" : "0";
    return s;
  }
  // The player's road: tap, the offer, watch to the end.
  void WatchFor(RewardManager& m, int i) {
    m.rewardAdClick(m.rewardBtns[static_cast<std::size_t>(i)]);
    m.closeAndPlayAd();
    // Five seconds earn the reward and one more closes the end card. Settle delivers both events,
    // and the last frame lets the burst start once the screen is free.
    ads.Screen().Advance(5);
    ads.Screen().Advance(1);
    Settle();
    engine->Step();
  }
  void LoadNextVideo() {
    // Scripts the answer to a request that is already pending; it does not ask for a video itself.
    ads.ScriptNext(AdOutcome::Fill());
    Deliver();
  }
  int rows_ = 0;
};

TEST_F(RewardManagerTest, FirstStartStoresOneZeroPerRewardAndOffersEveryButton) {
  Boot();
  auto& m = StartRow();
  // With a rewardLength of 4, the text gets four zeros and is stored at once, before any unlock.
  EXPECT_EQ(Stored(), "0000");
  EXPECT_EQ(m.rewardDefault, "0000");
  EXPECT_EQ(Offered(m), "1111");
  EXPECT_EQ(Usable(m), "0000");
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(m.rewardBtns[static_cast<std::size_t>(i)].Name(), "RewardBtn-" + std::to_string(i));
}

TEST_F(RewardManagerTest, AWatchedVideoUnlocksItsRewardForGood) {
  Boot();
  auto& m = StartRow();
  m.rewardAdClick(m.rewardBtns[2]);
  EXPECT_TRUE(m.adPop1.ActiveSelf());
  EXPECT_FALSE(m.adPop2.ActiveSelf());
  EXPECT_EQ(m.curRewardId, 2);
  EXPECT_EQ(m.curRewardBtn, m.rewardBtns[2]);
  m.closeAndPlayAd();
  EXPECT_FALSE(m.adPop1.ActiveSelf());
  ASSERT_TRUE(ads.Screen().State().overlay);
  EXPECT_EQ(Stored(), "0000");  // nothing before the reward

  ads.Screen().Advance(5);  // the reward; the end card stays up a moment
  Settle();
  EXPECT_EQ(Stored(), "0010");
  // The unlocked reward loses its button as its object becomes usable, so the two texts are
  // opposites.
  EXPECT_EQ(Offered(m), "1101");
  EXPECT_EQ(Usable(m), "0010");
  auto* burst = m.rewardPart.Get();
  EXPECT_FALSE(burst->IsPlaying());  // held back while the video covers the screen
  ads.Screen().Advance(1);
  Settle();
  engine->Step();
  EXPECT_TRUE(burst->IsPlaying());
  // The burst moves to the button that was tapped, although that button is hidden by now.
  EXPECT_EQ(burst->Object().GetTransform().Position(), m.rewardBtns[2].GetTransform().Position());

  // The next scene start with the same key leaves it open.
  auto& again = StartRow();
  EXPECT_EQ(Offered(again), "1101");
  EXPECT_EQ(Usable(again), "0010");
}

TEST_F(RewardManagerTest, EachStartShowsTheStoredRowFittedToItsLength) {
  struct Case {
    const char* stored;
    const char* offered;
  };
  // Shorter texts (an older save) count as "0" beyond their end; longer ones keep their
  // first four; only "1" unlocks.
  const Case cases[] = {
      {"0100", "1011"}, {"1111", "0000"}, {"1", "0111"}, {"01", "1011"}, {"001101", "1100"}, {"1x0?", "0111"},
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine->Settings().SetString("Stickers", c.stored);
    auto& m = StartRow();
    EXPECT_EQ(Offered(m), c.offered);
    std::string usable(c.offered);
    // The expected usable text is the offered one with its digits swapped: "1011" offered means
    // "0100" usable.
    for (char& ch : usable) ch = ch == '1' ? '0' : '1';
    EXPECT_EQ(Usable(m), usable);
    EXPECT_EQ(Stored(), c.stored);  // read, not rewritten
  }
}

TEST_F(RewardManagerTest, AnUnlockAfterAShortStoredTextStoresTheWholeRow) {
  Boot();
  engine->Settings().SetString("Stickers", "01");
  auto& m = StartRow();
  WatchFor(m, 3);
  // The stored "01" is first filled up to "0100"; setting place 3 then gives "0101".
  EXPECT_EQ(Stored(), "0101");
}

TEST_F(RewardManagerTest, AnUnlockWithoutACheckAtStartKeepsTheOtherUnlocks) {
  Boot();
  engine->Settings().SetString("Stickers", "1000");
  // No check runs at the start, so the unlock itself has to read the stored text. Starting from
  // "0000" instead would store "0010" and lose the first reward.
  auto& m = StartRow(R"("rewardOnStart": false)");
  WatchFor(m, 2);
  EXPECT_EQ(Stored(), "1010");
}

TEST_F(RewardManagerTest, WithoutAVideoATapAsksForOneAndSaysNoneIsReady) {
  Boot(AdOutcome::Fail());
  auto& m = StartRow();
  const std::size_t loads = LoadsOf(AdKind::RewardedVideo).size();
  // Set to a value other than the tapped 3, so that the next check shows the tap left the pending
  // reward alone.
  m.curRewardId = 0;
  m.rewardAdClick(m.rewardBtns[3]);
  EXPECT_EQ(m.curRewardId, 0);
  EXPECT_FALSE(m.curRewardBtn);
  EXPECT_TRUE(m.adPop2.ActiveSelf());
  EXPECT_FALSE(m.adPop1.ActiveSelf());
  // The failed tap itself asks for a video, which is what lets a later tap succeed.
  EXPECT_EQ(LoadsOf(AdKind::RewardedVideo).size(), loads + 1);
  m.closePopups();
  EXPECT_FALSE(m.adPop2.ActiveSelf());

  // The video it asked for arrives: the next tap offers it.
  LoadNextVideo();
  m.rewardAdClick(m.rewardBtns[3]);
  EXPECT_TRUE(m.adPop1.ActiveSelf());
  EXPECT_EQ(m.curRewardId, 3);
}

TEST_F(RewardManagerTest, AVideoClosedBeforeTheRewardChangesNothing) {
  Boot();
  auto& m = StartRow();
  m.rewardAdClick(m.rewardBtns[0]);
  m.closeAndPlayAd();
  // Three seconds fall short of the five that earn the reward.
  ads.Screen().Advance(3);
  TapClose();
  Settle();
  engine->Step();
  EXPECT_EQ(Stored(), "0000");
  EXPECT_EQ(Offered(m), "1111");
  EXPECT_FALSE(m.rewardPart->IsPlaying());
}

TEST_F(RewardManagerTest, AVideoGoneWhileTheOfferWasUpSaysNoneIsReady) {
  Boot();
  auto& m = StartRow();
  m.rewardAdClick(m.rewardBtns[0]);
  // The offer was opened while a video was ready, so closeAndPlayAd has to ask again before it
  // plays one.
  Vesk_MediationHandler::Instance->ShowRewardBasedVideo();  // someone else took it
  TapClose();
  Settle();
  m.closeAndPlayAd();
  EXPECT_FALSE(m.adPop1.ActiveSelf());
  EXPECT_TRUE(m.adPop2.ActiveSelf());
  EXPECT_FALSE(ads.Screen().State().overlay);
}

TEST_F(RewardManagerTest, ARewardArrivingAfterTheRowIsGoneTouchesNothing) {
  Boot();
  auto& m = StartRow();
  m.rewardAdClick(m.rewardBtns[1]);
  m.closeAndPlayAd();
  // The new scene destroys the row while its video is still up. From here m must not be used, so
  // just the stored text is checked.
  StartScene("Elsewhere", {});
  ads.Screen().Advance(5);
  ads.Screen().Advance(1);
  Settle();
  EXPECT_EQ(Stored(), "0000");
}

TEST_F(RewardManagerTest, TestModeWritesTheStoredTextBeforeAndAfterEachChange) {
  Boot();
  // Marked before the row starts, because its first check already writes a line.
  std::size_t mark = Log::Mark();
  auto& m = StartRow(R"("rewardOnStart": true, "isTesting": true)");
  EXPECT_TRUE(m.isAvailable);
  WatchFor(m, 2);
  m.checkReward();
  std::vector<std::string> checks;
  for (const auto& l : Log::LinesSince(mark))
    if (l.find("Check: ") != std::string::npos) checks.push_back(l);
  // The first line comes from the start, the second from the unlock and the third from the direct
  // call to checkReward.
  EXPECT_EQ(checks, (std::vector<std::string>{"Start Check: 0000", "End Check: 0010", "Start Check: 0010"}));
}

TEST_F(RewardManagerTest, ResetAllWipesEveryStoredSettingAtStart) {
  Boot();
  engine->Settings().SetString("Stickers", "1111");
  // This key has nothing to do with the row; reading back the fallback -1 shows that the wipe
  // takes every setting.
  engine->Settings().SetInt("CoinCount", 9);
  auto& m = StartRow(R"("rewardOnStart": true, "resetAll": true)");
  // The wipe comes before the row's own start, which then finds no text and stores the default
  // again.
  EXPECT_EQ(Stored(), "0000");
  EXPECT_EQ(engine->Settings().GetInt("CoinCount", -1), -1);
  EXPECT_EQ(Offered(m), "1111");
}

TEST_F(RewardManagerTest, AlignedButtonsSitOnTheirObjectsShiftedByTheOffset) {
  Boot();
  // The first two numbers of BtnOffset are the shift in x and y. Without alignment the buttons
  // would all sit at the same place below the row.
  auto& m = StartRow(R"("rewardOnStart": true, "alignWithObj": true, "BtnOffset": [0.5, -0.25, 0, 0])");
  for (std::size_t i = 0; i < 4; ++i) {
    auto b = m.rewardBtns[i].GetTransform().Position(), o = m.rewardObjs[i].GetTransform().Position();
    EXPECT_NEAR(b.x, o.x + 0.5f, 1e-4);
    EXPECT_NEAR(b.y, o.y - 0.25f, 1e-4);
  }
}

TEST_F(RewardManagerTest, EntryPointsWithAnAdTagWriteTheirLines) {
  Boot();
  auto& m = StartRow();
  struct Case {
    // A pointer to a method lets one loop call the four entry points, which share a signature.
    void (RewardManager::*call)(std::string);
    const char* line;
  };
  const Case cases[] = {
      {&RewardManager::RewardedVideoAdResultIncomplete, "RewardAd - RewardedVideoAdResultIncomplete - adTag t1"},
      {&RewardManager::RewardedVideoAdFetchFailed, "RewardAd - RewardedVideoAdFetchFailed - adTag t1"},
      {&RewardManager::RewardedVideoAdShowFailed, "RewardAd - RewardedVideoAdShowFailed - adTag t1"},
      {&RewardManager::RewardedVideoAdAvailable, "RewardAd - RewardedVideoAdAvailable - adTag t1"},
  };
  for (const Case& c : cases) {
    std::size_t mark = Log::Mark();
    (m.*c.call)("t1");
    // Comparing the whole list also shows that the call writes no second line.
    EXPECT_EQ(Log::LinesSince(mark), (std::vector<std::string>{c.line}));
  }
  EXPECT_TRUE(m.isAvailable);
  std::size_t mark = Log::Mark();
  m.ShowRewardedAd();
  EXPECT_EQ(Log::LinesSince(mark), (std::vector<std::string>{"RewardAd - ShowRewardedAd - Begin"}));
  // Asking to show an ad this way grants nothing by itself.
  EXPECT_EQ(Stored(), "0000");

  // A complete result grants the pending reward.
  m.curRewardId = 1;
  // The pending id and button are set by hand, as a tap on the second button would leave them.
  m.curRewardBtn = m.rewardBtns[1];
  mark = Log::Mark();
  m.RewardedVideoAdResultComplete("t2");
  // Just the first line is compared, since granting the reward may write more after it.
  EXPECT_EQ(Log::LinesSince(mark).at(0), "RewardAd - RewardedVideoAdResultComplete - adTag t2");
  EXPECT_EQ(Stored(), "0100");
}

TEST_F(RewardManagerTest, ARowThatDoesNotFitItsButtonsSaysSoAndKeepsToWhatExists) {
  Boot();
  std::size_t mark = Log::Mark();
  // The scene text already gives rewardLength 4. The spliced key comes later and is the one that
  // counts, as the logged 6 shows.
  auto& m = StartRow(R"("rewardOnStart": true, "rewardLength": 6)");
  // The length drops to what both lists can serve, here 4, and the stored text follows it with
  // four zeros.
  EXPECT_EQ(m.rewardLength, 4);
  EXPECT_EQ(Stored(), "0000");
  auto lines = Log::LinesSince(mark);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0],
            "RewardManager on 'Canvas/Row': rewardLength 6 does not fit 4 rewardBtns and 4 rewardObjs; using 4");

  // A button named otherwise than the row names them offers nothing.
  m.rewardBtns[0].SetName("Cover");
  mark = Log::Mark();
  m.rewardAdClick(m.rewardBtns[0]);
  EXPECT_FALSE(m.adPop1.ActiveSelf());
  EXPECT_EQ(Log::LinesSince(mark),
            (std::vector<std::string>{"RewardManager on 'Canvas/Row': rewardAdClick with 'Cover', which is no reward "
                                      "button of this row"}));
}

}  // namespace

namespace {

// The development scene with the real templates, after the real Boot scene, driven by
// taps through the event system; the ad network answers in deterministic mode.
class RewardRowSceneTest : public ::testing::Test {
 protected:
  // The engine shuts down in the destructor's body, while the ad test mode, a member, still
  // exists.
  ~RewardRowSceneTest() override { game->Shutdown(); }

  void Boot(AdOutcome video) {
    // The network and the layer that draws its ads are tied to this engine before Boot loads, as
    // Boot's handler asks for ads in its first frame.
    platform::ads::AdNetwork::Instance().AttachTo(*game);
    platform::ads::AdLayer::Install(*game, game.Renderer());
    ads.ScriptNext({video, AdOutcome::Fill()});
    ASSERT_TRUE(game->Scenes().LoadNow("Boot"));
    game->Step();
    // The first loads are answered before the demo scene starts, so its first tap already finds
    // the video ready or failed.
    ads.ResolveAndFlush();
    Run("start RewardsDemo\nframes 2");
  }
  void Run(const std::string& commands) {
    std::string failure;
    // Run gives 0 when every command succeeds; otherwise the text names what failed, and the test
    // goes on.
    EXPECT_EQ(game.Run(commands, &failure), 0) << failure;
  }
  bool VideoUp() { return ads.Screen().State().overlay.has_value(); }

  testing_support::GameEngine game;
  platform::ads::AdTestMode ads;
};

TEST_F(RewardRowSceneTest, OnlyAGrownUpsHoldStartsTheVideoAndItsStickerStaysUsableAfterARestart) {
  Boot(AdOutcome::Fill());
  Run("tap Sticker3\nframes 2\nexpect active AdPop1\nexpect value @RewardManager.curRewardId == 3");
  // A child's taps on the play button, and the close, start nothing.
  Run("tap HoldToWatch\nframes 30\nexpect active AdPop1");
  EXPECT_FALSE(VideoUp());
  Run("tap OfferClose\nframes 2\nexpect inactive AdPop1");
  EXPECT_FALSE(VideoUp());

  // The press lasts 1.1 s, where the tap above let go at once; that difference alone starts the
  // video.
  Run("tap Sticker3\nframes 2\npress HoldToWatch\nwait 1.1\nrelease\nexpect inactive AdPop1");
  ASSERT_TRUE(VideoUp());
  Run("wait 7");  // the video counts down with the frames, then its end card closes
  EXPECT_FALSE(VideoUp());
  ads.Flush();  // what the network raised meanwhile reaches the next frame
  game->Step();
  // Sticker3 is the last of four, so its "1" is the last digit. Tapping it now plays its own
  // animation.
  Run("expect setting DecorStickers == \"0001\"\nexpect value Sticker3:CanvasGroup.interactable == true\n"
      "tap Sticker3\nframes 2\nexpect state Sticker3 \"Wobble\"");

  // The restart keeps the stored settings but makes a new engine, so Boot has to attach the ad
  // network again.
  game.Restart();
  Boot(AdOutcome::Fill());
  Run("expect inactive RewardBtn-3\nexpect active RewardBtn-0\nexpect value Sticker3:CanvasGroup.interactable == true\n"
      "expect value Sticker0:CanvasGroup.interactable == false");
}

TEST_F(RewardRowSceneTest, WithNoVideoReadyTheSleepingClockShowsAndOkClosesIt) {
  Boot(AdOutcome::Fail());
  // Counted after Boot, so the request that failed there is not taken for the one the tap makes.
  const std::size_t loads = ads.Loads().size();
  Run("tap Sticker1\nframes 2\nexpect active AdPop2\nexpect inactive AdPop1\nexpect value @RewardManager.curRewardId "
      "== 0");
  EXPECT_EQ(ads.Loads().size(), loads + 1);  // the next video is asked for
  // Closing the pop-up must leave the row as it was, with all four rewards locked.
  Run("tap NoVideoOk\nframes 1\nexpect inactive AdPop2\nexpect setting DecorStickers == \"0000\"");
}

}  // namespace
