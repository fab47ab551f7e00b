// The pillow fight, played on the real scene.
#include "game/levels/FightManager.h"

#include <string>

#include <gtest/gtest.h>

#include "game/RegisterGameTypes.h"
#include "game/core/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/media/AudioSource.h"
#include "platform/media/ParticleSystem.h"
#include "tests/support/FightScene.h"
#include "tests/support/TestEngine.h"

using namespace game;
using platform::SceneObject;
using platform::Vec3;

namespace {

class FightManagerTest : public testing_support::FightScene {};

TEST_F(FightManagerTest, AHitCountsFreezesTheCharacterThrowsThePillowAndBurstsFeathers) {
  FightManager& fm = Start();
  PopUp(2);
  ASSERT_TRUE(Wait(kUp));
  ASSERT_TRUE(Touchable(2));
  ASSERT_TRUE(Tap(2));
  const double frozenAt = Anim(2).Time();
  EXPECT_EQ(fm.count, 1);
  EXPECT_FALSE(fm.isMoving[2]);
  EXPECT_TRUE(fm.isCharHit[2]);
  EXPECT_FALSE(Anim(2).IsEnabled());
  EXPECT_FALSE(Touchable(2));
  EXPECT_TRUE(fm.loader.ActiveSelf());
  SceneObject pillow = fm.playerPillowes[2];
  EXPECT_TRUE(pillow.ActiveSelf());

  ASSERT_TRUE(Wait(0.25));  // half way: the pillow shrinks as it flies off
  EXPECT_LT(pillow.GetTransform().LocalScale().x, 0.9f);
  EXPECT_NEAR(Anim(2).Time(), frozenAt, 1e-9);

  ASSERT_TRUE(Wait(0.3));  // landed
  EXPECT_FALSE(pillow.ActiveSelf());
  EXPECT_EQ(pillow.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
  auto& feathers = *fm.charPillowParticls[2];
  EXPECT_GT(feathers.ParticleCount(), 50);
  // Where the tap target was when the pillow landed (it wobbles with the laugh since).
  EXPECT_NEAR(feathers.Object().GetTransform().Position().x, Btn(2).GetTransform().Position().x, 0.1);
  EXPECT_NEAR(feathers.Object().GetTransform().Position().y, Btn(2).GetTransform().Position().y, 0.1);
  EXPECT_NEAR(BarScale(), 0.1f, 1e-4);

  ASSERT_TRUE(Wait(1.05));  // a second after landing the character moves on
  EXPECT_TRUE(Anim(2).IsEnabled());
  EXPECT_TRUE(fm.isMoving[2]);
  EXPECT_GT(Anim(2).Time(), frozenAt);
}

// A tap that must change nothing: before the character is up, after it went down, and a
// second tap in the same pop-up.
struct IgnoredTap {
  const char* what;
  double before;  // seconds after the pop-up starts
  bool hitFirst;
};

class FightIgnoredTapTest : public FightManagerTest, public ::testing::WithParamInterface<IgnoredTap> {};

TEST_P(FightIgnoredTapTest, ChangesNothingAndIsNotCounted) {
  const IgnoredTap& c = GetParam();
  FightManager& fm = Start();
  if (c.before >= 0) PopUp(0);
  if (c.hitFirst) {
    ASSERT_TRUE(Wait(kUp));
    ASSERT_TRUE(Tap(0));
    ASSERT_TRUE(Wait(0.1));
  } else if (c.before > 0) {
    ASSERT_TRUE(Wait(c.before));
  }
  const int count = fm.count;
  const bool moving = fm.isMoving[0];
  const bool enabled = Anim(0).IsEnabled();
  const bool pillowOut = fm.playerPillowes[0].ActiveSelf();
  ASSERT_TRUE(Tap(0));
  ASSERT_TRUE(Wait(0.6));
  EXPECT_EQ(fm.count, count) << c.what;
  EXPECT_EQ(fm.isMoving[0], moving) << c.what;
  EXPECT_NEAR(BarScale(), 0.1f * static_cast<float>(count), 1e-4) << c.what;
  if (!c.hitFirst) {
    EXPECT_EQ(Anim(0).IsEnabled(), enabled) << c.what;
    EXPECT_EQ(fm.playerPillowes[0].ActiveSelf(), pillowOut) << c.what;
    EXPECT_FALSE(fm.loader.ActiveSelf()) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FightIgnoredTapTest,
    ::testing::Values(IgnoredTap{"never popped up", -1, false}, IgnoredTap{"still rising", 0.1, false},
                      IgnoredTap{"gone down again", testing_support::FightScene::kDown + 0.2, false},
                      IgnoredTap{"already hit in this pop-up", testing_support::FightScene::kUp, true}));

TEST_F(FightManagerTest, AHitBeforeTheThrowCancelsItAndTheNextPopUpThrowsAgain) {
  FightManager& fm = Start();
  SceneObject thrown = fm.charPillowes[1];
  PopUp(1);
  ASSERT_TRUE(Wait(kUp));
  ASSERT_TRUE(Tap(1));
  const auto mark = platform::Log::Mark();
  // Frozen 1.5 s, then the rest of the pop-up, throw event included, plays out.
  ASSERT_TRUE(Wait(1.5 + kDown - kUp + 0.2));
  EXPECT_FALSE(fm.isMoving[1]);
  EXPECT_FALSE(fm.isCharHit[1]);  // cleared when it went down
  EXPECT_FALSE(thrown.ActiveSelf());
  for (const auto& line : platform::Log::LinesSince(mark)) EXPECT_NE(line, "1");

  // The next pop-up is a fresh one: its throw flies at the player.
  fm.isCharHit[1] = true;  // as if AnimEnd had not cleared it: AnimStart must
  PopUp(1);
  ASSERT_TRUE(Wait(kThrow + 0.1));
  EXPECT_FALSE(fm.isCharHit[1]);
  EXPECT_TRUE(thrown.ActiveSelf());
  const std::string sprite = SpriteOf(thrown);
  EXPECT_TRUE(sprite == "fight_pillow_0" || sprite == "fight_pillow_1") << sprite;
  ASSERT_TRUE(Wait(0.5));  // landed on the player and went back to rest, hidden
  EXPECT_FALSE(thrown.ActiveSelf());
  EXPECT_EQ(thrown.GetTransform().LocalScale(), (Vec3{0, 0, 0}));
  EXPECT_EQ(thrown.GetTransform().Position(), fm.charPillowPos[1].GetTransform().Position());
}

TEST_F(FightManagerTest, TheTimerPopsUpOneCharacterThatIsDownAndNobodyWhenItPicksOneThatIsUp) {
  FightManager& fm = Start();
  fm.ChooseGaterToAnim();
  int up = 0;
  for (std::size_t n = 0; n < 4; ++n) {
    if (!fm.isMoving[n]) continue;
    ++up;
    EXPECT_TRUE(Anim(static_cast<int>(n)).IsEnabled());
    EXPECT_EQ(Anim(static_cast<int>(n)).CurrentStateName(), "CharAnimY");
  }
  EXPECT_EQ(up, 1);

  // Everybody up: whichever is picked, nothing starts.
  for (int n = 0; n < 4; ++n) fm.isMoving[static_cast<std::size_t>(n)] = true;
  std::vector<double> times;
  for (int n = 0; n < 4; ++n) times.push_back(Anim(n).Time());
  std::vector<bool> enabled;
  for (int n = 0; n < 4; ++n) enabled.push_back(Anim(n).IsEnabled());
  for (int k = 0; k < 12; ++k) fm.ChooseGaterToAnim();
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(Anim(n).IsEnabled(), enabled[static_cast<std::size_t>(n)]) << n;
    EXPECT_EQ(Anim(n).Time(), times[static_cast<std::size_t>(n)]) << n;
  }
}

TEST_F(FightManagerTest, TheRunningTimerFirstPopsSomebodyUpAfterTwoAndAHalfSeconds) {
  FightManager& fm = Start(false);
  ASSERT_TRUE(Wait(2.4));
  for (bool m : fm.isMoving) EXPECT_FALSE(m);
  ASSERT_TRUE(Wait(0.2));
  int up = 0;
  for (bool m : fm.isMoving) up += m ? 1 : 0;
  EXPECT_EQ(up, 1);
  EXPECT_TRUE(fm.IsInvoking("ChooseGaterToAnim"));
}

TEST_F(FightManagerTest, AHitDuringTheBarsTweenAddsATenthToTheScaleReachedSoFar) {
  FightManager& fm = Start();
  PopUp(0);
  PopUp(3);
  ASSERT_TRUE(Wait(kUp));
  ASSERT_TRUE(Tap(0));
  ASSERT_TRUE(Wait(0.25));
  const float reached = BarScale();
  ASSERT_GT(reached, 0.01f);
  ASSERT_LT(reached, 0.09f);
  ASSERT_TRUE(Tap(3));
  ASSERT_TRUE(Wait(0.6));
  EXPECT_EQ(fm.count, 2);
  // The tap itself takes two frames of the first tween before the second replaces it.
  EXPECT_NEAR(BarScale(), reached + 0.1f, 0.012f);
  EXPECT_LT(BarScale(), 0.195f);
}

TEST_F(FightManagerTest, AnEmptyDesignLeavesThePlainPillowWithoutProps) {
  FightManager& fm = Start();
  for (std::size_t i = 0; i < fm.playerPillowes.size(); ++i) {
    EXPECT_EQ(SpriteOf(fm.playerPillowes[i]), "fight_pillow_plain");
    EXPECT_EQ(fm.parentObj[i].ChildCount(), 0);
  }
}

TEST_F(FightManagerTest, EveryPlayerPillowCarriesTheWholeDesignAtItsPlaces) {
  CommonManager::pillowSprs = Sprite("sew_pillow_2");
  const char* stickers[] = {"fx_star", "fx_sparkle", "fx_bubble"};
  const Vec3 places[] = {{-120, 80, 0}, {0, 0, 0}, {130, -90, 0}};
  for (std::size_t j = 0; j < 3; ++j) {
    CommonManager::objSprs[j] = Sprite(stickers[j]);
    CommonManager::objPos[j] = places[j];
  }
  CommonManager::objSprs[3] = Sprite("fx_burst");  // beyond objCount: not part of the design
  CommonManager::objCount = 3;
  CommonManager::isPillowDesignReady = true;
  FightManager& fm = Start();
  ASSERT_EQ(fm.playerPillowes.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(SpriteOf(fm.playerPillowes[i]), "sew_pillow_2");
    ASSERT_EQ(fm.parentObj[i].ChildCount(), 3) << i;
    for (int j = 0; j < 3; ++j) {
      SceneObject prop = fm.parentObj[i].Child(j);
      EXPECT_EQ(SpriteOf(prop), stickers[j]);
      EXPECT_TRUE(prop.ActiveSelf());
      EXPECT_EQ(prop.GetTransform().LocalPosition(), places[j]) << i << " " << j;
    }
  }
  // The template itself stays hidden.
  EXPECT_FALSE(fm.RunObj.ActiveSelf());
}

TEST_F(FightManagerTest, ACountBeyondTheRecordBuildsOnlyTheRecordedProps) {
  for (auto& spr : CommonManager::objSprs) spr = Sprite("fx_sparkle");
  CommonManager::objCount = 250;
  FightManager& fm = Start();
  for (const auto& design : fm.parentObj)
    EXPECT_EQ(design.ChildCount(), static_cast<int>(CommonManager::objSprs.size()));
}

// Ten hits, the last two close together: the level ends at the first resumption after
// the tenth hit (that of the ninth here), and later resumptions leave it alone.
struct Ending {
  const char* mode;
  int shown;  // the next button entry
};

class FightEndingTest : public FightManagerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(FightEndingTest, TheFirstResumptionAfterTheTenthHitEndsTheLevel) {
  CommonManager::GameMode = GetParam().mode;
  FightManager& fm = Start();
  for (int k = 0; k < 8; ++k) {
    const int n = k % 4;
    PopUp(n);
    ASSERT_TRUE(Wait(kUp));
    ASSERT_TRUE(Tap(n));
    ASSERT_TRUE(Wait(2.0));  // landed and resumed
    ASSERT_TRUE(Wait(kDown));
  }
  ASSERT_EQ(fm.count, 8);
  PopUp(0);
  PopUp(1);
  ASSERT_TRUE(Wait(kUp));
  ASSERT_TRUE(Tap(0));
  ASSERT_TRUE(Wait(0.3));
  const auto mark = platform::Log::Mark();
  ASSERT_TRUE(Tap(1));  // the tenth
  EXPECT_EQ(fm.count, 10);
  // The ninth pillow lands 0.2 s from now and its character resumes a second later.
  ASSERT_TRUE(Wait(1.1));
  auto& fanfare = *SceneObject::Find("SoundPlayer").GetComponent<AudioManager>()->levelFinishSrc;
  EXPECT_FALSE(fanfare.IsPlaying());
  EXPECT_FALSE(fm.nextBtn[0].ActiveSelf());
  EXPECT_FALSE(fm.nextBtn[1].ActiveSelf());
  EXPECT_TRUE(fm.loader.ActiveSelf());
  ASSERT_TRUE(Wait(0.15));
  const auto shown = static_cast<std::size_t>(GetParam().shown);
  EXPECT_TRUE(fm.nextBtn[shown].ActiveSelf());
  EXPECT_FALSE(fm.nextBtn[1 - shown].ActiveSelf());
  EXPECT_TRUE(fm.moreBtn.ActiveSelf());
  EXPECT_TRUE(fanfare.IsPlaying());
  EXPECT_FALSE(fm.loader.ActiveSelf());
  EXPECT_FALSE(fm.IsInvoking("ChooseGaterToAnim"));
  for (int n = 0; n < 4; ++n) {
    EXPECT_FALSE(Anim(n).IsEnabled()) << n;
    EXPECT_FALSE(Touchable(n)) << n;
  }
  // The tenth character's own resumption comes later and changes nothing.
  ASSERT_TRUE(Wait(1.0));
  EXPECT_FALSE(Anim(1).IsEnabled());
  EXPECT_FALSE(Touchable(1));
  int finishes = 0;
  for (const auto& line : platform::Log::LinesSince(mark)) finishes += line == "Finish" ? 1 : 0;
  EXPECT_EQ(finishes, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, FightEndingTest, ::testing::Values(Ending{"Story", 0}, Ending{"Level", 1}));

TEST_F(FightManagerTest, AUnknownCharacterNumberIsReportedAndIgnored) {
  FightManager& fm = Start();
  for (int n : {-1, 4}) {
    fm.HeadHitControl(n);
    fm.CharPillowAnimStart(n);
    fm.Reset(n);
    fm.ResetCharPillow(n);
    fm.ResetPlayerPillow(n);
  }
  ASSERT_TRUE(Wait(1.2));
  EXPECT_EQ(fm.count, 0);
  EXPECT_TRUE(platform::Log::Contains("FightManager.HeadHitControl: no character 4 (the scene has 4)"));
  EXPECT_TRUE(platform::Log::Contains("FightManager.Reset: no character -1 (the scene has 4)"));
}

// A scene that gives fewer hit flags than characters still gets one flag per character.
TEST(FightManagerFlagsTest, AShortHitFlagArrayIsLengthenedToOnePerCharacter) {
  testing_support::TestEngine engine;
  game::RegisterGameTypes();
  engine.WriteScene("Flags", R"({ "objects": [
    { "name": "Fight", "components": [ { "type": "FightManager", "isCharHit": [true],
        "charACs": [ {"ref": "a"}, {"ref": "b"}, {"ref": "c"} ] } ] },
    { "id": "a", "name": "A", "components": [ { "type": "Animator", "enabled": false } ] },
    { "id": "b", "name": "B", "components": [ { "type": "Animator", "enabled": false } ] },
    { "id": "c", "name": "C", "components": [ { "type": "Animator", "enabled": false } ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Flags"));
  engine->Step();
  auto& fm = *SceneObject::Find("Fight").GetComponent<FightManager>();
  ASSERT_EQ(fm.isCharHit.size(), 3u);
  EXPECT_EQ(fm.isCharHit, (std::vector<bool>{true, false, false}));
  ASSERT_EQ(fm.isMoving.size(), 3u);
  fm.CharAnimStart(2);
  EXPECT_TRUE(fm.isMoving[2]);
  fm.CharPillowAnimStart(2);  // no pillows in this scene: nothing to throw, nothing breaks
  fm.CharAnimEnd(2);
  EXPECT_FALSE(fm.isMoving[2]);
  EXPECT_FALSE(fm.isCharHit[2]);
}

}  // namespace
