// The twelve spa steps on the real spa scene, played through drags and taps.
#include "game/levels/SpaManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "tests/support/SpaScene.h"

using namespace game;
using platform::AudioCue;

namespace {

class SpaManagerTest : public testing_support::SpaScene {
 protected:
  int Cues(AudioCue::Kind kind, const std::string& clip) { return Audio().Count(kind, clip); }
};

TEST_F(SpaManagerTest, TheFirstShowerTakes201EventsAndTheNextOneEndsIt) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Active("Arrow0"));
  EXPECT_TRUE(Draggable(Slot(0)));
  EXPECT_FALSE(Draggable(Slot(1)));

  ASSERT_TRUE(Play(Rub(0, "FacePoint", 200, 0.5f)));
  EXPECT_LT(Spa().scaleVal, 1.0f) << "200 sums of 0.005 stay below 1 in single precision";
  EXPECT_FALSE(Active("Arrow0"));
  EXPECT_EQ(Cues(AudioCue::Kind::Play, "sfx_shower"), 1);
  ASSERT_TRUE(Play(Rub(0, "FacePoint", 1, 0.5f)));
  EXPECT_GE(Spa().scaleVal, 1.0f);
  EXPECT_EQ(Spa().curItem, 0);
  EXPECT_NEAR(Alpha("Mud"), 0.5f, 0.003f);
  EXPECT_FLOAT_EQ(BarX(), Spa().scaleVal);
  EXPECT_TRUE(Active("Loader"));

  ASSERT_TRUE(Play(Rub(0, "FacePoint", 1, 0.5f)));
  EXPECT_EQ(Spa().curItem, 1);
  EXPECT_EQ(Spa().showerMode, 1);
  EXPECT_EQ(Spa().curID, 1) << "the card step of slot 1 is scheduled";
  EXPECT_FALSE(Active("Loader"));
  EXPECT_FLOAT_EQ(BarX(), 0.01f);
  EXPECT_FALSE(Active("ShowerHead"));
  EXPECT_FLOAT_EQ(Alpha(Slot(0)), 1.0f);
  EXPECT_FALSE(Draggable(Slot(0)));
  EXPECT_GT(Get<platform::ParticleSystem>("Sparkle").ParticleCount(), 0);

  // The card step opens 0.8 s later, not at once.
  ASSERT_TRUE(Play("wait 0.7\n"));
  EXPECT_FALSE(Active("Card0"));
  EXPECT_FALSE(Draggable(Slot(1)));
  ASSERT_TRUE(Play("wait 0.2\nexpect log \"Activated: 1\"\n"));
  EXPECT_TRUE(Active("Card0"));
  EXPECT_TRUE(Active("Arrow1"));
  EXPECT_TRUE(Draggable(Slot(1)));
  EXPECT_TRUE(Spa().rub.at(1));
  EXPECT_EQ(Spa().curScatch, Obj("Card0"));
}

TEST_F(SpaManagerTest, AHeldToolLiftsAndTheEyesCloseUntilItIsLetGo) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Hold(0, "FacePoint", 20));
  EXPECT_TRUE(Active("ShowerHead")) << "the big shower head is carried";
  EXPECT_FLOAT_EQ(Alpha(Slot(0)), 0.0f);
  EXPECT_GT(Obj("ShowerHead/Look").GetTransform().LocalScale().x, 1.1f);
  EXPECT_GT(Get<platform::ParticleSystem>("ShowerHead/Water").ParticleCount(), 0);
  EXPECT_EQ(EyeState(), "EyeClose");
  EXPECT_TRUE(tempVar::isErase);
  ASSERT_TRUE(Release());
  EXPECT_EQ(EyeState(), "EyeBlink");
  EXPECT_FALSE(Active("ShowerHead"));
  EXPECT_FLOAT_EQ(Alpha(Slot(0)), 1.0f);
  EXPECT_FALSE(tempVar::isErase);

  // The cream tube gives off its stream only while it is held.
  ASSERT_TRUE(PlayTo(5));
  EXPECT_FALSE(Active("Cream"));
  ASSERT_TRUE(Hold(4, "FacePoint", 20));
  EXPECT_TRUE(Active("Cream"));
  EXPECT_GT(Obj("PageA/4/Look").GetTransform().LocalScale().x, 1.1f);
  ASSERT_TRUE(Release() && Play("frames 2\n"));
  EXPECT_FALSE(Active("Cream"));
  EXPECT_FLOAT_EQ(Obj("PageA/4/Look").GetTransform().LocalScale().x, 1.0f);
}

TEST_F(SpaManagerTest, AToolOutOfReachFollowsTheFingerAndDoesNothing) {
  ASSERT_TRUE(Start());
  // Four world units below the face: the shower head follows, nothing is washed.
  ASSERT_TRUE(Play("drag " + Tool(0) + " by 0,-4.2 steps 20\n"));
  EXPECT_FLOAT_EQ(Spa().scaleVal, 0.0f);
  EXPECT_FLOAT_EQ(Alpha("Mud"), 1.0f);
  EXPECT_NEAR(platform::Vec3::Distance(Obj("ShowerHead").GetTransform().Position(), Spa().Pos), 0, 1e-4)
      << "the shower head goes back where it started";
  EXPECT_FALSE(Active("ShowerHead"));
}

TEST_F(SpaManagerTest, TheSpongeFadesTheMudPerEventWhileTheBarFollowsTheCard) {
  ASSERT_TRUE(Start() && PlayTo(1) && Play("wait 0.9\n"));
  const float before = Alpha("Mud");
  ASSERT_TRUE(Play(Rub(1, "Card0", 4, 1.6f)));
  EXPECT_NEAR(Alpha("Mud"), before - 4 * 0.05f, 1e-4);
  const float erased = std::nearbyint(Card(0).Progress() * 100.0f);
  EXPECT_GT(erased, 0);
  EXPECT_FLOAT_EQ(Spa().scratchProgress, erased);
  // The card measures each move as the frame's update erases it, so the bar shows the
  // whole percentage the card had reported at the last move.
  const float shown = BarX() * 85.0f;
  EXPECT_GT(shown, 0);
  EXPECT_NEAR(shown, std::round(shown), 1e-3);
  EXPECT_LE(shown, erased + 1e-3);
  EXPECT_EQ(Cues(AudioCue::Kind::Play, "sfx_scrub"), 1);

  // The mud runs out at 0 and stays there.
  ASSERT_TRUE(Play(Rub(1, "Card0", 12, 1.6f)));
  EXPECT_FLOAT_EQ(Alpha("Mud"), 0.0f);
}

TEST_F(SpaManagerTest, TheNextCardStaysWholeUnderAToolStillHeldFromTheStepBefore) {
  ASSERT_TRUE(Start() && PlayTo(1) && Play("wait 0.9\n"));
  EXPECT_FALSE(Card(0).GateOpen());
  // One long scrub: the sponge's step ends early in it, the rinse card opens 0.8 s
  // later under the sponge still going round, and must not be rubbed by it.
  ASSERT_TRUE(Play(Rub(1, "Card0", 300, 2.4f)));
  ASSERT_EQ(Spa().curItem, 2);
  ASSERT_TRUE(Active("Card1"));
  EXPECT_FLOAT_EQ(Card(1).Progress(), 0.0f);
  EXPECT_FLOAT_EQ(Spa().scratchProgress, 0.0f);
  EXPECT_FALSE(Card(1).GateOpen());
}

// The completion that schedules a card step points curID at the next slot, and the
// row of that kind runs once more in the same event: T1 -> shower row, S1 -> tool 2,
// T2 -> tool 3. Without it the bar would show its reset value 0.01.
struct ReEntry {
  int step;  // the card step that ends
  int curID;
  float bar;
};
void PrintTo(const ReEntry& r, std::ostream* os) { *os << "step " << r.step; }

class SpaReEntryTest : public SpaManagerTest, public ::testing::WithParamInterface<ReEntry> {};

TEST_P(SpaReEntryTest, TheNextRowRunsOnceInTheSameEvent) {
  const ReEntry& r = GetParam();
  ASSERT_TRUE(Start() && PlayTo(r.step));
  EXPECT_EQ(Spa().curItem, r.step);
  EXPECT_EQ(Spa().curID, r.curID);
  EXPECT_FLOAT_EQ(BarX(), r.bar);
  EXPECT_FLOAT_EQ(Spa().scaleVal, r.bar);
  EXPECT_FALSE(Active("Card" + std::to_string(r.step - 2))) << "the finished card goes";
  EXPECT_FALSE(Active("Under" + std::to_string(r.step - 2))) << "and its layer with it";
}

INSTANTIATE_TEST_SUITE_P(Chain, SpaReEntryTest,
                         ::testing::Values(ReEntry{2, 0, 0.0f}, ReEntry{3, 2, 0.0f}, ReEntry{4, 3, 0.005f}));

TEST_F(SpaManagerTest, LettingGoKeepsTheProgressForTheNextDrag) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Play(Rub(0, "FacePoint", 50, 0.5f)));
  const float kept = Spa().scaleVal;
  EXPECT_NEAR(kept, 0.25f, 1e-4);
  EXPECT_TRUE(Active("Loader"));
  EXPECT_FLOAT_EQ(BarX(), kept);
  EXPECT_EQ(EyeState(), "EyeBlink");
  EXPECT_FALSE(tempVar::isErase);
  ASSERT_TRUE(Play(Rub(0, "FacePoint", 1, 0.5f)));
  EXPECT_NEAR(Spa().scaleVal, kept + 0.005f, 1e-5);

  // A card keeps what was rubbed away, and so does the step.
  ASSERT_TRUE(Play(Rub(0, "FacePoint", 160, 0.5f) + "wait 0.9\n"));
  ASSERT_EQ(Spa().curItem, 1);
  ASSERT_TRUE(Play(Rub(1, "Card0", 15, 1.6f)));
  const float card = Card(0).Progress(), progress = Spa().scratchProgress;
  ASSERT_GT(progress, 0);
  ASSERT_TRUE(Play("wait 1\n"));
  EXPECT_FLOAT_EQ(Card(0).Progress(), card);
  EXPECT_FLOAT_EQ(Spa().scratchProgress, progress);
  EXPECT_EQ(Spa().curItem, 1);
}

// Card steps end at 85 % erased, the last one at 80 %. The card's own brush is switched
// off so that the erased share is exactly the one the test sets.
struct Threshold {
  int step, slot, card;
  float ends;
};
void PrintTo(const Threshold& t, std::ostream* os) { *os << "step " << t.step; }

class SpaThresholdTest : public SpaManagerTest, public ::testing::WithParamInterface<Threshold> {};

TEST_P(SpaThresholdTest, ACardStepEndsAtItsShare) {
  const Threshold& t = GetParam();
  ASSERT_TRUE(Start() && PlayTo(t.step - 1) && Play("wait 0.9\n"));
  ASSERT_EQ(Spa().curItem, t.step - 1);
  const std::string card = "Cover" + std::to_string(t.card);
  const std::string below = std::to_string(t.ends - 1), at = std::to_string(t.ends);
  ASSERT_TRUE(Play("set value " + card +
                   ":ScratchCard.eraseEnabled false\n"
                   "set value @SpaManager.scratchProgress " +
                   below + "\n" + Rub(t.slot, "FacePoint", 3, 0.3f)));
  EXPECT_EQ(Spa().curItem, t.step - 1);
  EXPECT_FLOAT_EQ(BarX(), (t.ends - 1) / t.ends);
  ASSERT_TRUE(Play("set value @SpaManager.scratchProgress " + at + "\n" + Rub(t.slot, "FacePoint", 1, 0.3f)));
  EXPECT_EQ(Spa().curItem, t.step);
  EXPECT_FLOAT_EQ(Spa().scratchProgress, 0.0f);
  EXPECT_FALSE(Active("Card" + std::to_string(t.card)));
}

INSTANTIATE_TEST_SUITE_P(Cards, SpaThresholdTest,
                         ::testing::Values(Threshold{2, 1, 0, 85}, Threshold{5, 3, 3, 85}, Threshold{12, 10, 6, 80}));

TEST_F(SpaManagerTest, EachPimpleTakesTwoTouchesAndPopsOnlyOnTheFirst) {
  ASSERT_TRUE(Start() && PlayTo(6));
  ASSERT_TRUE(Active("Arrow5"));
  // A pimple already gone is skipped: no sound, no progress.
  ASSERT_TRUE(Play("set value Pimple4:CanvasGroup.alpha 0.0\n" + Rub(5, "Pimple4", 2, 0.01f)));
  EXPECT_EQ(Cues(AudioCue::Kind::OneShot, "sfx_pop"), 0);
  EXPECT_FLOAT_EQ(Spa().scaleVal, 0.0f);
  EXPECT_EQ(platform::Log::Lines().back(), "0");

  ASSERT_TRUE(Play(Rub(5, "Pimple0", 1, 0.01f)));
  EXPECT_EQ(Cues(AudioCue::Kind::OneShot, "sfx_pop"), 1);
  EXPECT_FLOAT_EQ(Alpha("Pimple0"), 0.5f);
  EXPECT_FLOAT_EQ(Spa().scaleVal, 1 - 3.5f / 5);
  EXPECT_FLOAT_EQ(BarX(), Spa().scaleVal);
  ASSERT_TRUE(Play(Rub(5, "Pimple0", 3, 0.01f)));
  EXPECT_EQ(Cues(AudioCue::Kind::OneShot, "sfx_pop"), 1) << "no pop on the second touch, nor after";
  EXPECT_FLOAT_EQ(Alpha("Pimple0"), 0.0f);
  EXPECT_FLOAT_EQ(Spa().scaleVal, 1 - 3.0f / 5);

  ASSERT_TRUE(Play(Rub(5, "Pimple1", 2, 0.01f) + Rub(5, "Pimple2", 2, 0.01f)));
  EXPECT_EQ(Cues(AudioCue::Kind::OneShot, "sfx_pop"), 3);
  EXPECT_EQ(Spa().curItem, 6);
  ASSERT_TRUE(Play(Rub(5, "Pimple3", 2, 0.01f)));
  EXPECT_EQ(Spa().curItem, 7);
  EXPECT_FALSE(Spa().rub.at(4));
  EXPECT_TRUE(Spa().rub.at(6));
  EXPECT_TRUE(Active("Arrow6"));
  EXPECT_TRUE(Draggable(Slot(6)));
  EXPECT_FALSE(Draggable(Slot(5)));
  EXPECT_FALSE(Active("Loader"));
}

TEST_F(SpaManagerTest, TheEyebrowSnipSoundsOncePerDragAndPulledHairsStopAtNothing) {
  ASSERT_TRUE(Start() && PlayTo(7));
  auto snips = [&] { return Cues(AudioCue::Kind::Play, "sfx_snip"); };
  ASSERT_TRUE(Play(Rub(6, "Hair1", 20, 0.1f)));
  EXPECT_EQ(snips(), 1);
  for (int h = 0; h < 3; ++h) EXPECT_NEAR(Alpha("Hair" + std::to_string(h)), 1 - 20 * 0.005f, 1e-4) << h;
  EXPECT_FLOAT_EQ(Alpha("Hair3"), 1.0f);
  EXPECT_GT(Get<platform::ParticleSystem>("PageB/6/Hairs").ParticleCount(), 0);
  ASSERT_TRUE(Play(Rub(6, "Hair1", 5, 0.1f)));
  EXPECT_EQ(snips(), 2);

  // Far more pulls than the left hairs need: they stop at 0, so the right brow still
  // counts and the step goes on.
  ASSERT_TRUE(Play(Rub(6, "Hair1", 400, 0.1f)));
  for (int h = 0; h < 3; ++h) EXPECT_FLOAT_EQ(Alpha("Hair" + std::to_string(h)), 0.0f) << h;
  EXPECT_EQ(Spa().curItem, 7);
  EXPECT_FLOAT_EQ(Spa().scaleVal, 0.5f);

  ASSERT_TRUE(Play(Rub(6, "Hair4", 206, 0.1f)));
  EXPECT_EQ(Spa().curItem, 8);
  EXPECT_EQ(Spa().panelCount, 2);
  EXPECT_TRUE(Active("NextC"));
  EXPECT_FALSE(Spa().isCutting);
}

TEST_F(SpaManagerTest, CucumbersFillTheFreeSlotsAndTheCountdownEndsOnItsCall237) {
  ASSERT_TRUE(Start() && PlayTo(9));
  ASSERT_TRUE(Active("Arrow8"));
  const platform::Vec3 rest = Obj("Slice").GetTransform().Position();

  // Far from the eyes: the slice comes back to the plate.
  ASSERT_TRUE(Play("drag Plate by 1,5 steps 3\n"));
  EXPECT_FALSE(Active("Arrow8"));
  EXPECT_EQ(Spa().cCount, 0);
  EXPECT_EQ(SpriteOf("Plate"), "spa_plate_0");
  EXPECT_FALSE(Active("Cucumber0"));
  EXPECT_NEAR(platform::Vec3::Distance(Obj("Slice").GetTransform().Position(), rest), 0, 1e-4);

  // Dropped on the right eye, the first slice still takes the first free slot, which is
  // within reach; the second can only go to the other one.
  ASSERT_TRUE(Play("drag Plate to Cucumber1 steps 3\n"));
  EXPECT_TRUE(Active("Cucumber0"));
  EXPECT_FALSE(Active("Cucumber1"));
  EXPECT_EQ(SpriteOf("Plate"), "spa_plate_1");
  EXPECT_EQ(Cues(AudioCue::Kind::Play, "sfx_drop"), 1);
  EXPECT_EQ(EyeState(), "EyeClose");
  EXPECT_FALSE(Active("TimeDisp"));
  ASSERT_TRUE(Play("drag Plate to Cucumber1 steps 3\n"));
  EXPECT_TRUE(Active("Cucumber1"));
  EXPECT_EQ(SpriteOf("Plate"), "spa_plate_2");
  EXPECT_FALSE(Draggable(Slot(8)));
  EXPECT_TRUE(Active("TimeDisp"));

  // The countdown, frame by frame in game time: every call writes a new value.
  auto& text = Get<platform::Text>("TimeText");
  std::vector<std::string> shown;
  int endFrame = -1;
  std::string last = text.text;
  for (int frame = 1; frame <= 900 && endFrame < 0; ++frame) {
    ASSERT_TRUE(Play("frames 1\n"));
    if (text.text != last) shown.push_back(last = text.text);
    if (!Active("TimeDisp")) endFrame = frame;
    if (frame == 300) {
      // Still counting: the slices stay on.
      ASSERT_TRUE(Play("tap Cucumber0\n"));
      frame += 2;
      EXPECT_TRUE(Active("Cucumber0"));
      EXPECT_EQ(Spa().hCount, 0);
    }
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "4:58");
  EXPECT_EQ(shown.size(), 237u);
  EXPECT_EQ(shown[235], "1:0");
  for (const auto& s : shown) EXPECT_EQ(s.find(":59"), std::string::npos) << s;
  // 0.5 s to the first call, then 236 more every 0.05 s: 12.3 s.
  EXPECT_NEAR(endFrame / 60.0, 12.3, 0.05);
  EXPECT_TRUE(Active("ArrowCu"));

  ASSERT_TRUE(Play("tap Cucumber0\n"));
  EXPECT_FALSE(Active("Cucumber0"));
  EXPECT_FALSE(Active("ArrowCu"));
  EXPECT_EQ(Spa().cCount, 1);
  EXPECT_EQ(Spa().hCount, 1);
  EXPECT_EQ(SpriteOf("Plate"), "spa_plate_1");
  EXPECT_EQ(Spa().curItem, 9);
  ASSERT_TRUE(Play("tap Cucumber1\n"));
  EXPECT_EQ(Spa().curItem, 10);
  EXPECT_EQ(Spa().showerMode, 3);
  EXPECT_EQ(Spa().curID, 9);
  EXPECT_TRUE(Spa().rub.at(0));
  EXPECT_EQ(SpriteOf("Plate"), "spa_plate_0");
  ASSERT_TRUE(Play("wait 0.85\n"));
  EXPECT_TRUE(Active("Card5"));
  EXPECT_TRUE(Active("Arrow9"));
}

TEST_F(SpaManagerTest, TheWholeTreatmentEndsWithTheHouseAdAndTheStoryButton) {
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Active("housead300x250")) << "the house ad waits for the end";
  ASSERT_TRUE(PlayTo(12));
  EXPECT_EQ(Spa().curItem, 12);
  EXPECT_EQ(Spa().panelCount, 2);
  EXPECT_TRUE(Active("housead300x250"));
  EXPECT_TRUE(Active("EndButtons/Story"));
  EXPECT_FALSE(Active("EndButtons/Level"));
  EXPECT_FALSE(Active("Dust"));
  for (const auto& layer : Spa().maskItem) EXPECT_FALSE(layer.ActiveSelf()) << layer.Name();
  ASSERT_TRUE(Play("tap EndButtons/Story\nwait 0.5\nexpect scene Shampoo\n"));
}

struct Ending {
  const char* mode;
  bool story, level;
};
void PrintTo(const Ending& e, std::ostream* os) { *os << e.mode; }

class SpaEndingTest : public SpaManagerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(SpaEndingTest, TheEndShowsTheButtonOfTheMode) {
  ASSERT_TRUE(Start());
  CommonManager::GameMode = GetParam().mode;
  ASSERT_TRUE(Play("call @SpaManager.endLevel\n"));
  EXPECT_EQ(Active("EndButtons/Story"), GetParam().story);
  EXPECT_EQ(Active("EndButtons/Level"), GetParam().level);
  EXPECT_TRUE(Active("housead300x250"));
}

INSTANTIATE_TEST_SUITE_P(Modes, SpaEndingTest,
                         ::testing::Values(Ending{"Story", true, false}, Ending{"Level", false, true},
                                           Ending{"Party", false, false}));

class SpaCharacterTest : public SpaManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpaCharacterTest, TheChosenFriendSitsInTheMirror) {
  const std::string n = std::to_string(GetParam());
  CommonManager::curCharacter = GetParam();
  ASSERT_TRUE(Start());
  EXPECT_EQ(SpriteOf("Face"), "char" + n + "_face");
  EXPECT_EQ(SpriteOf("Eyes/Open"), "char" + n + "_face_eyes_open");
  EXPECT_EQ(SpriteOf("Eyes/Closed"), "char" + n + "_face_eyes_closed");
  EXPECT_EQ(SpriteOf("Mask"), "spa_cover_mask_" + n);
  EXPECT_EQ(SpriteOf("FaceCopy"), "spa_cover_face_" + n);
  // The mask cards are covered with her own face and mask once they open.
  Obj("Card4").SetActive(true);
  Obj("Card5").SetActive(true);
  EXPECT_EQ(SpriteOf("Under4"), "spa_cover_mask_" + n);
  EXPECT_EQ(SpriteOf("Under5"), "spa_cover_face_" + n);
  EXPECT_EQ(Card(4).Cover().Name(), "spa_cover_face_" + n);
  EXPECT_EQ(Card(5).Cover().Name(), "spa_cover_mask_" + n);
}

INSTANTIATE_TEST_SUITE_P(Friends, SpaCharacterTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
