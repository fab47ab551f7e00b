// The dream level in the real scene: bubbles and dreams in their random orders, each
// show and resting picture, the wrap with fewer places or dreams, the ending that
// unlocks Level mode for good, and the television.
#include "game/levels/DreamManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/settings/StoredSettings.h"
#include "tests/support/DreamScene.h"

using namespace game;

namespace {

// The order matters: curPlayPopupID indexes this list. Each name ends a picture name and, with a
// capital, names an animator state and a child of Shows, so index 3 gives "dream_pic_fish",
// "dream_rest_fish" and "Fish".
const std::vector<std::string> kDreams = {"unicorn", "rocket",  "castle",    "fish",
                                          "rainbow", "balloon", "butterfly", "teddy"};

// Needs a non-empty string that starts with a lowercase ASCII letter, as it shifts that letter
// without a check: "rocket" becomes "Rocket".
std::string Capital(std::string s) {
  s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

class DreamManagerTest : public testing_support::DreamScene {
 protected:
  static platform::Animator& Stage() { return *Obj("Canvas/Dream").GetComponent<platform::Animator>(); }
};

TEST_F(DreamManagerTest, EachTapPlaysTheDreamsShowThenItsRestingPictureThenTheNextBubbleOpens) {
  ASSERT_TRUE(Play(kStart));
  auto& m = Dream();
  ASSERT_EQ(m.randPopupIds.size(), m.popups.size());
  ASSERT_EQ(m.randPlayPopupIds.size(), 8u);
  // Together with the size check, a set as large as the list means that no place comes twice in
  // one round.
  EXPECT_EQ(std::set<int>(m.randPopupIds.begin(), m.randPopupIds.end()).size(), m.popups.size());

  std::set<std::string> seen;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("dream " + std::to_string(i));
    ASSERT_EQ(OpenBubbles(), 1);
    // Kept from before the tap, because the manager moves both ids on when the next bubble opens
    // and the checks below still need the old ones.
    const int place = m.curPopupId;
    const int dream = m.curPlayPopupID;
    EXPECT_EQ(place, m.randPopupIds[static_cast<std::size_t>(i) % m.popups.size()]);
    EXPECT_EQ(dream, m.randPlayPopupIds[static_cast<std::size_t>(i)]);
    const std::string key = kDreams[static_cast<std::size_t>(dream)];
    seen.insert(key);
    EXPECT_EQ(PictureOfOpenBubble(), "dream_pic_" + key);
    EXPECT_TRUE(Touchable(OpenBubble()));

    ASSERT_TRUE(Play(Tap() + Wait(0.5f)));
    EXPECT_FALSE(Touchable(OpenBubble()));
    EXPECT_EQ(Stage().CurrentStateName(), Capital(key));
    EXPECT_TRUE(Active("Canvas/Dream/Shows/" + Capital(key))) << "the dream's figure is on stage";

    // Half a second of the show has already passed, so this wait ends at kShowSeconds after the
    // tap: the rest has begun and the count has not moved yet.
    ASSERT_TRUE(Play(Wait(kShowSeconds - 0.5f)));
    EXPECT_EQ(PictureOfOpenBubble(), "dream_rest_" + key);
    EXPECT_TRUE(m.popups[static_cast<std::size_t>(place)].ActiveInHierarchy()) << "resting, still open";
    EXPECT_EQ(m.count, i);

    ASSERT_TRUE(Play(Wait(DreamManager::kRestSeconds + 0.1f)));
    EXPECT_EQ(m.count, i + 1);
    // The next dream may open in the same place, and then the old bubble is rightly still open.
    // After the last dream nothing follows, so the check below the loop covers that round.
    if (i < 7) {
      EXPECT_EQ(m.popups[static_cast<std::size_t>(place)].ActiveInHierarchy(), m.curPopupId == place);
    }
  }
  EXPECT_EQ(seen.size(), 8u) << "eight different dreams";
  EXPECT_EQ(OpenBubbles(), 0);
}

TEST_F(DreamManagerTest, FewerPlacesAndDreamsThanEightWrapAndTheLevelStillEndsAfterEight) {
  ASSERT_TRUE(Play(kStart));
  auto& m = Dream();
  // As a scene with three bubbles and five dreams would start.
  OpenBubble().SetActive(false);
  // Lists that share an index are cut to the same length: three for the places, five for the
  // dreams.
  m.popups.resize(3);
  m.popupImgs.resize(3);
  for (auto* sprites : {&m.playPopupSprs, &m.defaultSprs}) sprites->resize(5);
  m.Steps.resize(5);
  // Start runs a second time on the same object, so the counters are set back by hand first.
  m.curStepPopup = m.curStepPlayPopup = m.count = 0;
  m.Start();
  ASSERT_TRUE(Play(Wait(0.5f)));  // the bubble pops open

  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("dream " + std::to_string(i));
    ASSERT_EQ(OpenBubbles(), 1);
    // Places and dreams wrap apart from each other: round 5 takes entry 2 of the places (5 % 3)
    // and entry 0 of the dreams (5 % 5).
    EXPECT_EQ(m.curPopupId, m.randPopupIds[static_cast<std::size_t>(i % 3)]);
    EXPECT_EQ(m.curPlayPopupID, m.randPlayPopupIds[static_cast<std::size_t>(i % 5)]);
    // Checked in every round, so an ending after the fifth dream, when the list has run out once,
    // would fail here.
    EXPECT_FALSE(Active("Canvas/NextStory"));
    ASSERT_TRUE(Play(OneDream()));
  }
  EXPECT_EQ(m.count, 8);
  EXPECT_EQ(OpenBubbles(), 0);
  EXPECT_TRUE(Active("Canvas/NextStory"));
  ASSERT_TRUE(Play(Wait(10)));
  EXPECT_EQ(OpenBubbles(), 0) << "nothing opens after the end";
  EXPECT_EQ(m.count, 8);
}

TEST_F(DreamManagerTest, ASecondTapDuringTheShowNeitherRestartsItNorSkipsADream) {
  ASSERT_TRUE(Play(kStart + Tap() + Wait(1.0f)));
  auto& m = Dream();
  const int dream = m.curPlayPopupID;
  const std::string show = Capital(kDreams[static_cast<std::size_t>(dream)]);
  const float before = Stage().NormalizedTime();
  // The show must be well under way first, or a restart, which drops the time back towards zero,
  // could not be told from going on.
  ASSERT_GT(before, 0.2f);
  // Tries both ways in: the touch, which the bubble no longer takes, and the method itself, which
  // has to refuse without help from the touch check.
  ASSERT_TRUE(Play(Tap() + "call Canvas/Dream:DreamManager.ShowPlayPopup\n" + Wait(0.1f)));
  EXPECT_EQ(Stage().CurrentStateName(), show);
  EXPECT_GT(Stage().NormalizedTime(), before) << "the show goes on, not from its start";
  // With the 1.1 seconds already waited this ends about 0.1 seconds after one show and one rest,
  // so a second tap that counted would show in the numbers.
  ASSERT_TRUE(Play(Wait(kShowSeconds + DreamManager::kRestSeconds - 1.0f)));
  EXPECT_EQ(m.count, 1);
  EXPECT_EQ(m.curStepPlayPopup, 1);
}

struct Ending {
  const char* mode;
  const char* shown;
  const char* hidden;
  const char* leadsTo;
};
// GoogleTest finds this by the type's namespace and prints the mode in place of the raw bytes of
// the struct.
void PrintTo(const Ending& e, std::ostream* os) { *os << e.mode; }

class DreamEndingTest : public DreamManagerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(DreamEndingTest, TheEndUnlocksLevelModeForGoodAndTheButtonOfTheModeLeadsOn) {
  CommonManager::GameMode = GetParam().mode;
  // The mode menu runs first and leaves the setting at 1, so the 2 read after the dreams can only
  // come from the ending.
  ASSERT_TRUE(Play("start Modes\nframes 2\nexpect setting isLocked == 1\n"));
  std::string script = kStart;
  for (int i = 0; i < 8; ++i) script += OneDream();
  ASSERT_TRUE(Play(script));
  EXPECT_EQ(platform::StoredSettings::GetInt("isLocked", 0), 2);
  EXPECT_TRUE(Active(std::string("Canvas/") + GetParam().shown));
  EXPECT_FALSE(Active(std::string("Canvas/") + GetParam().hidden));
  EXPECT_TRUE(Active("Canvas/Replay"));
  ASSERT_TRUE(
      Play(std::string("tap Canvas/") + GetParam().shown + "\nwait 0.5\nexpect scene " + GetParam().leadsTo + "\n"));

  // A new run of the app: the mode menu opens its Level button.
  game.Restart();
  // The static fields of CommonManager outlive the restart of the engine and have to be cleared on
  // their own, so the unlock below must come from the stored settings.
  CommonManager::ResetForNewRun();
  ASSERT_TRUE(
      Play("start Modes\nframes 2\nexpect setting isLocked == 2\nexpect inactive Lock1\n"
           "expect value LevelButton:CanvasGroup.interactable == true\n"
           "tap LevelButton\nframes 2\nexpect active Panel2\nexpect value @CommonManager.GameMode == \"Level\"\n"));
}

INSTANTIATE_TEST_SUITE_P(Modes, DreamEndingTest,
                         ::testing::Values(Ending{"Story", "NextStory", "NextLevel", "Home"},
                                           Ending{"Level", "NextLevel", "NextStory", "Modes"}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(DreamManagerTest, TheTelevisionShowsOneOfItsPicturesAfterEachEventOfItsAnimation) {
  ASSERT_TRUE(Play(kStart));
  auto& m = Dream();
  std::set<std::string> pictures;
  for (const auto& s : m.tvSprs) pictures.insert(s.Name());
  std::set<std::string> seen;
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(Play(Wait(3.0f)));
    const std::string now = Obj("Canvas/TV").GetComponent<platform::Image>()->sprite.Name();
    EXPECT_TRUE(pictures.count(now)) << now;
    seen.insert(now);
  }
  // A picture may come up again, so twelve looks are only asked for more than one.
  EXPECT_GT(seen.size(), 1u) << "the pictures change";
}

TEST_F(DreamManagerTest, AStageWithoutBubblesSaysSoAndDoesNothing) {
  ASSERT_TRUE(Play(kStart));
  auto& m = Dream();
  OpenBubble().SetActive(false);
  m.popups.clear();
  m.Start();
  // With an empty list, an index into it or a remainder by its size would be undefined, so getting
  // past these two calls is part of the test.
  m.ShowPlayPopup();
  m.GotoNextStep1();
  auto lines = platform::Log::Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("DreamManager: 0 bubbles") != std::string::npos; }));
}

}  // namespace
