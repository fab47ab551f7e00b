// The decorating level on the real scene: drops on and beside the pillow, the design
// record, Done, the camera with its flash and thumbnail, and the record across scenes.
#include "game/levels/PillowDecor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "game/levels/PhotoThumbnail.h"
#include "platform/media/ParticleSystem.h"
#include "platform/settings/StoredSettings.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/DecorateScene.h"

using namespace game;
using platform::Vec3;

namespace {

class PillowDecorTest : public testing_support::DecorateScene {
 protected:
  // Done pops in with the first prop; it is tapped once it has grown.
  static std::string Done() { return "wait 0.5\ntap Done\nwait 0.6\n"; }
  // Three props from both lists, all on the pillow.
  bool PlaceThree() {
    // The ornaments can be dragged only once their list is open, so List(1) has to come before the
    // second script; the && stops at the first script that fails.
    return Play(DropAt("Sticker0", {-1, 1, 0}) + DropAt("Sticker7", {1.5f, -0.5f, 0}) + List(1)) &&
           Play(DropAt("Ornament4", {0, -2, 0}));
  }
};

struct Drop {
  const char* name;
  float distance;  // world units from the pillow's centre, to the right
  bool placed;
};
void PrintTo(const Drop& d, std::ostream* os) { *os << d.name; }

class DecorDropDistanceTest : public PillowDecorTest, public ::testing::WithParamInterface<Drop> {};

// The limit is six world units from the centre of the pillow, and the cases at 5.8 and 6.2 hold it
// from both sides.
TEST_P(DecorDropDistanceTest, OnlyADropCloserThanSixUnitsLeavesACopy) {
  ASSERT_TRUE(Play(Start()));
  // The runner is the one object that is dragged on behalf of the whole list, so its resting place
  // is noted before the first drag.
  const Vec3 home = Pos("Runner");
  ASSERT_TRUE(Play(DropAt("Sticker3", {GetParam().distance, 0, 0})));
  const bool placed = GetParam().placed;
  EXPECT_EQ(Decor().Count, placed ? 1 : 0);
  EXPECT_EQ(Exists("Design0"), placed);
  EXPECT_EQ(Active("Done"), placed);
  // The sprite goes into the shared record at the drop itself, before Done; an unused slot
  // converts to false.
  EXPECT_EQ(static_cast<bool>(CommonManager::objSprs[0]), placed);
  // A miss glides back to the prop's place in the list first; either way the runner then
  // rests hidden at home, and the prop in the list never moved.
  EXPECT_EQ(Active("Runner"), !placed);
  if (!placed) {
    ASSERT_TRUE(Play("wait 0.2\n"));
    const Vec3 slot = Pos("Sticker3");
    // After 0.2 s the runner must be near the slot in the list but not there yet. For the drop at
    // 6.2 that means between 0.1 and 3.1 units away; the next 0.15 s completes the glide.
    const float left = (Pos("Runner") - slot).Length();
    EXPECT_GT(left, 0.1f);
    EXPECT_LT(left, 0.5f * GetParam().distance) << "on its way back to the list";
    ASSERT_TRUE(Play("wait 0.15\n"));
  }
  EXPECT_FALSE(Active("Runner"));
  EXPECT_LT((Pos("Runner") - home).Length(), 1e-4f);
  EXPECT_TRUE(Active("Sticker3"));
  if (placed) {
    auto copy = Obj("Design0");
    // The copy hangs under the design node of the pillow, so its local position is what the record
    // can store and a later scene can reuse.
    EXPECT_EQ(copy.Parent(), Obj("Pillow/Design"));
    EXPECT_EQ(SpriteOf("Design0"), "dec_sticker_3");
    EXPECT_EQ(Get<platform::RectTransform>("Design0").SizeDelta(), platform::Vec2(120, 120)) << "shown 20 % larger";
    EXPECT_NEAR((Pos("Design0") - Pos("Pillow")).x, GetParam().distance, 0.05f);
    EXPECT_LT((Pos("Sparkle") - Pos("Design0")).Length(), 1e-3f);
  }
  // The sparkle marks a placed prop only; a miss must not set it off.
  EXPECT_EQ(Get<platform::ParticleSystem>("Sparkle").IsPlaying(), placed);
}

TEST_F(PillowDecorTest, ANewDragWhileAMissGlidesHomeStartsFromHome) {
  ASSERT_TRUE(Play(Start()));
  const Vec3 home = Pos("Runner");
  // The drop lands beside the pillow and only three frames pass, so the glide home is still
  // running when the next drag begins.
  ASSERT_TRUE(Play("drag Sticker4 by -0.5,-3 steps 2\nframes 3\n"));
  EXPECT_TRUE(Active("Runner")) << "still gliding";
  ASSERT_TRUE(Play(DropAt("Sticker5", {0, 0, 0})));
  EXPECT_EQ(Decor().Count, 1);
  EXPECT_EQ(SpriteOf("Design0"), "dec_sticker_5");
  // Pos is where the runner returns to. It must still be the original home, not the point halfway
  // through the glide at which the new drag took the runner over.
  EXPECT_LT((Decor().Pos - home).Length(), 1e-4f);
  EXPECT_FALSE(Active("Runner"));
  // Half a second is longer than a whole glide, so a leftover tween would have moved or shown the
  // runner by now.
  ASSERT_TRUE(Play("wait 0.5\n"));
  EXPECT_LT((Pos("Runner") - home).Length(), 1e-4f) << "the old glide does not come back";
  EXPECT_FALSE(Active("Runner"));
}

INSTANTIATE_TEST_SUITE_P(Distances, DecorDropDistanceTest,
                         ::testing::Values(Drop{"OnTheCentre", 0, true}, Drop{"JustInside", 5.8f, true},
                                           Drop{"JustOutside", 6.2f, false}, Drop{"FarAway", 8.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PillowDecorTest, DoneAfterThreePropsRecordsTheDesignAndBringsUpTheCamera) {
  ASSERT_TRUE(Play(Start()));
  EXPECT_FALSE(Active("Done")) << "nothing to finish yet";
  ASSERT_TRUE(PlaceThree());
  EXPECT_EQ(Decor().Count, 3);
  // Sprites and positions are recorded drop by drop, but the count and the ready flag wait for
  // Done, so readers of the record do not take an unfinished design for a complete one.
  EXPECT_EQ(CommonManager::objCount, 0) << "counted only when Done is pressed";
  EXPECT_FALSE(CommonManager::isPillowDesignReady);
  EXPECT_TRUE(Active("Done"));

  ASSERT_TRUE(Play(Done()));
  EXPECT_EQ(CommonManager::objCount, 3);
  EXPECT_TRUE(CommonManager::isPillowDesignReady);
  // The order is that of the drops, and slot i of the record belongs to the copy named Design
  // followed by i.
  const char* sprites[3] = {"dec_sticker_0", "dec_sticker_7", "dec_ornament_4"};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Design" + std::to_string(i);
    ASSERT_TRUE(Exists(name)) << name;
    EXPECT_EQ(CommonManager::objSprs[static_cast<std::size_t>(i)].Name(), sprites[i]);
    // The record keeps positions local to the design node, so they are compared with the local
    // position of the copy and not with its world position.
    Vec3 local = Obj(name).GetTransform().LocalPosition();
    EXPECT_LT((CommonManager::objPos[static_cast<std::size_t>(i)] - local).Length(), 1e-3f) << name;
  }
  // Three props fill indices 0 to 2, so index 3 is the first that must be empty, both as a copy
  // and in the record.
  EXPECT_FALSE(Exists("Design3"));
  EXPECT_FALSE(static_cast<bool>(CommonManager::objSprs[3]));
  // Layout units under the pillow: the first went one unit left and up.
  EXPECT_NEAR(CommonManager::objPos[0].x, -72, 1.5f);
  // One world unit up gives about 72 here, and y grows upwards; the tolerance leaves room for the
  // drag ending on whole pixels.
  EXPECT_NEAR(CommonManager::objPos[0].y, 72, 1.5f);

  EXPECT_TRUE(Active("CameraButton"));
  EXPECT_FALSE(Active("Done"));
  EXPECT_TRUE(Active("NextStory"));
  EXPECT_FALSE(Active("NextLevel"));
  EXPECT_EQ(State("Tabs"), "Panel2Out");
  EXPECT_EQ(State("PropsPanel"), "PanelOut");

  EXPECT_EQ(LogCount("Objs Count: 3"), 1);
  EXPECT_EQ(LogCount("Pillow Sprite: sew_pillow_1"), 1);
  // The shared beginning of the line is counted first, one for each prop; the check after it then
  // ties one of those lines to a particular sprite.
  EXPECT_EQ(LogCount("Objs Sprite and Position: "), 3);
  EXPECT_EQ(LogCount("Objs Sprite and Position: dec_ornament_4 / ("), 1);
}

// Exactly one list may be active at a time, and going back to the first has to work as well as
// leaving it.
TEST_F(PillowDecorTest, TheTabsSwitchBetweenTheTwoLists) {
  ASSERT_TRUE(Play(Start()));
  EXPECT_TRUE(Active("Stickers"));
  EXPECT_FALSE(Active("Ornaments"));
  ASSERT_TRUE(Play(List(1)));
  EXPECT_FALSE(Active("Stickers"));
  EXPECT_TRUE(Active("Ornaments"));
  EXPECT_EQ(State("PropsPanel"), "PanelIn");
  ASSERT_TRUE(Play(List(0)));
  EXPECT_TRUE(Active("Stickers"));
  EXPECT_FALSE(Active("Ornaments"));
}

TEST_F(PillowDecorTest, TheHintHandComesBackAfterFourSecondsWithoutADragUntilDone) {
  ASSERT_TRUE(Play(Start()));
  EXPECT_EQ(State("Hint"), "Hint");
  ASSERT_TRUE(Play(DropAt("Sticker2", {0, 0, 0})));
  EXPECT_EQ(State("Hint"), "Off");
  // The drop restarts the idle time, and 3.8 s is just short of the four seconds.
  ASSERT_TRUE(Play("wait 3.8\n"));
  EXPECT_EQ(State("Hint"), "Off");
  // Opening the list must restart the wait too. Without that, the 3.8 s before it and the 3.75 s
  // after it would add up to far more than four, and the hand would be back already.
  ASSERT_TRUE(Play(List(1) + "wait 3.4\n"));  // 3.75 s since the tab
  EXPECT_EQ(State("Hint"), "Off") << "opening a list is not idle";
  // This brings the time since the tab to about 4.15 s, just past the limit.
  ASSERT_TRUE(Play("wait 0.4\n"));
  EXPECT_EQ(State("Hint"), "Hint");
  // Five seconds would be enough for the hand to return if Done did not stop the idle timer for
  // good.
  ASSERT_TRUE(Play(Done() + "wait 5\n"));
  EXPECT_EQ(State("Hint"), "Off") << "nothing is left to hint at";
}

TEST_F(PillowDecorTest, The101stPropIsRefusedAndNothingIsWrittenPastTheRecord) {
  // Setting the counter to 99 saves placing 99 props: the next drop takes index 99, the last slot
  // of a record of 100, and the one after it would be index 100.
  ASSERT_TRUE(Play(Start() + "set value @PillowDecor.Count 99\n"));
  ASSERT_TRUE(Play(DropAt("Sticker1", {0, 0, 0})));
  EXPECT_EQ(Decor().Count, 100);
  EXPECT_EQ(CommonManager::objSprs[99].Name(), "dec_sticker_1");
  // The last position is kept so that the refused drop, made at a different spot, can be shown not
  // to overwrite it.
  const Vec3 last = CommonManager::objPos[99];

  ASSERT_TRUE(Play(DropAt("Sticker2", {1, 1, 0})));
  EXPECT_EQ(Decor().Count, 100);
  EXPECT_FALSE(Exists("Design100"));
  EXPECT_EQ(CommonManager::objSprs[99].Name(), "dec_sticker_1");
  EXPECT_EQ(CommonManager::objPos[99], last);
  // The drop is well within reach of the centre, so only the full record turns it away.
  EXPECT_TRUE(Active("Runner")) << "it glides back like a miss";
  ASSERT_TRUE(Play("wait 0.35\n"));
  EXPECT_FALSE(Active("Runner"));
  EXPECT_EQ(LogCount("PillowDecor: the pillow holds 100 props"), 1);

  // Done must still work on a full pillow, and it records 100, not 101.
  ASSERT_TRUE(Play(Done()));
  EXPECT_EQ(CommonManager::objCount, 100);
}

TEST_F(PillowDecorTest, OnlyAnUnlockedRewardStickerGoesOnThePillow) {
  // Each character of the setting stands for one reward sticker, counted from 0, so only
  // RewardSticker2 is open here. The setting is written before the scene starts, as the covers
  // depend on it.
  ASSERT_TRUE(Play("set setting DecorStickers string \"0010\"\n" + Start()));
  ASSERT_TRUE(Play(DropAt("RewardSticker0", {0, 0, 0})));
  EXPECT_EQ(Decor().Count, 0) << "locked: the touch lands on its cover";
  ASSERT_TRUE(Play(DropAt("RewardSticker2", {0, 0, 0})));
  EXPECT_EQ(Decor().Count, 1);
  EXPECT_EQ(CommonManager::objSprs[0].Name(), "reward_sticker_star");
}

// The marker for nothing stored is -100 because a negative number is itself one of the cases,
// stored as -2.
struct Pattern {
  const char* name;
  int stored;  // -100: nothing stored
  const char* sprite;
  bool complains;
};
void PrintTo(const Pattern& p, std::ostream* os) { *os << p.name; }

class PatternTest : public PillowDecorTest, public ::testing::WithParamInterface<Pattern> {};

TEST_P(PatternTest, ThePillowWearsTheStoredPattern) {
  const Pattern& p = GetParam();
  std::string script;
  // Leaving the script empty keeps the setting absent, which is a different case from storing a
  // wrong number.
  if (p.stored != -100) script = "set setting PillowId int " + std::to_string(p.stored) + "\n";
  ASSERT_TRUE(Play(script + Start()));
  EXPECT_EQ(SpriteOf("Pillow"), p.sprite);
  EXPECT_EQ(CommonManager::pillowSprs.Name(), p.sprite);
  // A missing setting falls back to pattern 1 silently, while a stored number without a picture
  // falls back to the same pattern and logs one line.
  EXPECT_EQ(LogCount("has no pillow picture"), p.complains ? 1 : 0);
}

// Patterns 0 and 3 are the two ends of the range that has pictures; 7 and -2 lie outside it on
// either side.
INSTANTIATE_TEST_SUITE_P(Stored, PatternTest,
                         ::testing::Values(Pattern{"NoClothEverChosen", -100, "sew_pillow_1", false},
                                           Pattern{"First", 0, "sew_pillow_0", false},
                                           Pattern{"Last", 3, "sew_pillow_3", false},
                                           Pattern{"Unknown", 7, "sew_pillow_1", true},
                                           Pattern{"Negative", -2, "sew_pillow_1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Party stands for any mode that is neither Story nor Level, for which Done brings up no next
// button.
struct Mode {
  const char* name;
  const char* mode;
  const char* next;  // the button shown after Done, or "" for none
};
void PrintTo(const Mode& m, std::ostream* os) { *os << m.name; }

class CaptureModeTest : public PillowDecorTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(CaptureModeTest, TheCaptureHidesTheCameraAndTheModesNextButtonForAMoment) {
  const Mode& m = GetParam();
  CommonManager::GameMode = m.mode;
  const std::string next = m.next;
  ASSERT_TRUE(Play(Start()));
  ASSERT_TRUE(Play(DropAt("Sticker5", {0, 0, 0}) + Done()));
  EXPECT_EQ(Active("NextStory"), next == "NextStory");
  EXPECT_EQ(Active("NextLevel"), next == "NextLevel");
  // In another mode a next button that is up stays up: the capture leaves it alone.
  if (next.empty()) Obj("NextLevel").SetActive(true);

  ASSERT_TRUE(Play("tap CameraButton\n"));
  // This is checked right after the tap, since the button has to be gone before the screen is read
  // for the picture.
  EXPECT_FALSE(Active("CameraButton"));
  if (!next.empty()) {
    EXPECT_FALSE(Active(next));
  }
  // The controls are still hidden after 0.25 s and back after 0.35 s, so the pause lies between
  // the two.
  ASSERT_TRUE(Play("wait 0.25\n"));
  EXPECT_FALSE(Active("CameraButton"));
  ASSERT_TRUE(Play("wait 0.1\n"));
  EXPECT_TRUE(Active("CameraButton"));
  if (!next.empty()) {
    EXPECT_TRUE(Active(next));
    // Only the button of the current mode may return; bringing back both would offer the wrong way
    // on.
    EXPECT_FALSE(Active(next == "NextStory" ? "NextLevel" : "NextStory"));
  } else {
    EXPECT_TRUE(Active("NextLevel"));
    EXPECT_FALSE(Active("NextStory"));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CaptureModeTest,
                         ::testing::Values(Mode{"Story", "Story", "NextStory"}, Mode{"Level", "Level", "NextLevel"},
                                           Mode{"Other", "Party", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PillowDecorTest, ASavedPictureFlashesAndItsThumbnailShowsTheScreenWithoutTheCamera) {
  // Capturing needs a service to be installed, and this is done before the level starts. The tests
  // that do not look at pictures leave it out.
  InstallCapture();
  ASSERT_TRUE(Play(Start()));
  ASSERT_TRUE(Play(DropAt("Sticker0", {-1, 1, 0}) + DropAt("Sticker7", {1.5f, -0.5f, 0})));
  ASSERT_TRUE(Play(Done() + "wait 0.5\n"));
  // A point on the camera button's face, as drawn just before the picture.
  const int px = 910, py = 310;
  std::vector<std::uint8_t> before;
  int w = 0, h = 0;
  // ReadPixels delivers four bytes a pixel, row by row, while the camera button is still on
  // screen; this is what the thumbnail must differ from.
  ASSERT_TRUE(game.Renderer().ReadPixels(before, w, h));
  ASSERT_EQ(w, 1280);

  // One frame is enough for the picture to be taken, saved and shown, so the flash and the
  // thumbnail are caught at their start.
  ASSERT_TRUE(Play("tap CameraButton\nframes 1\n"));
  ASSERT_EQ(Pictures().size(), 1u);
  EXPECT_EQ(LogCount("Screen capture saved: " + Pictures()[0].string()), 1);
  EXPECT_TRUE(Active("Flash"));
  EXPECT_TRUE(Active("Photo"));
  EXPECT_EQ(State("Photo"), "Fly");
  auto& thumb = Get<PhotoThumbnail>("Photo/Picture");
  ASSERT_TRUE(thumb.HasPicture());
  EXPECT_EQ(thumb.Width(), 320);
  EXPECT_EQ(thumb.Height(), 180);
  // The index is row times width plus column, times four bytes: for (910, 310) that is (310 * 1280
  // + 910) * 4 = 1590840.
  const std::uint8_t* b = before.data() + (static_cast<std::size_t>(py) * 1280 + px) * 4;
  // The thumbnail is 320 wide against 1280, a factor of four, so the same point lies at (227, 77).
  // Its value is packed with red in the top byte and alpha in the lowest, hence the shifts below.
  const std::uint32_t t = thumb.PixelAt(px / 4, py / 4);
  const int diff = std::abs(int(b[0]) - int(t >> 24)) + std::abs(int(b[1]) - int((t >> 16) & 255)) +
                   std::abs(int(b[2]) - int((t >> 8) & 255));
  // The sum over three channels can reach 765. More than 60 is too much for the averaging of a 4 x
  // 4 block on an even face, so something else must be drawn there.
  EXPECT_GT(diff, 60) << "the camera button is not in the picture";

  // A second picture gets its own file; the thumbnail and flash are not in it.
  ASSERT_TRUE(Play("wait 0.4\ntap CameraButton\nframes 1\n"));
  // The 0.4 s before the second tap outlasts the time the camera button stays hidden; a tap made
  // earlier would find no button.
  EXPECT_EQ(Pictures().size(), 2u);
  ASSERT_TRUE(Play("wait 4.5\n"));
  EXPECT_FALSE(Active("Photo")) << "the thumbnail goes after a while";
  EXPECT_FALSE(Active("Flash"));
}

TEST_F(PillowDecorTest, AFailedSaveShowsNothingAndLogsOneLineWithTheFolderAndTheCause) {
  // The pictures folder's parent is a file: the folder cannot be made.
  std::ofstream(game.Dir() / "pictures") << "not a folder";
  // The blocking file is closed at the end of its statement, so it is on disk before the capture
  // service is set up.
  InstallCapture();
  ASSERT_TRUE(Play(Start()));
  ASSERT_TRUE(Play(DropAt("Sticker5", {0, 0, 0}) + Done() + "tap CameraButton\nframes 1\n"));
  EXPECT_EQ(LogCount("PillowDecor: the picture was not saved in " + PicturesFolder().string() +
                     ": cannot make the folder"),
            1);
  // The shorter text would match any other report of the same failure as well, so a count of one
  // rules out a second line with a different cause.
  EXPECT_EQ(LogCount("PillowDecor: the picture was not saved"), 1);
  EXPECT_FALSE(Active("Flash"));
  EXPECT_FALSE(Active("Photo"));
  // The controls return on their usual schedule, whether or not the picture could be saved.
  ASSERT_TRUE(Play("wait 0.35\n"));
  EXPECT_TRUE(Active("CameraButton")) << "the child can simply try again";
  EXPECT_TRUE(Active("NextStory"));
}

TEST_F(PillowDecorTest, TheDesignOutlivesTheSceneOpensTheSecondLockAndALaterVisitOverwritesIt) {
  CommonManager::GameMode = "Level";
  ASSERT_TRUE(Play(Start()));
  // Done has to come before the scene is left, because only Done writes the count and the ready
  // flag that the lock and the later scenes go by.
  ASSERT_TRUE(Play(DropAt("Sticker8", {0.5f, 0.5f, 0}) + DropAt("Sticker9", {-1, 0, 0}) + Done() +
                   "tap NextLevel\nwait 0.5\nexpect scene Modes\nwait 0.2\n"));
  EXPECT_FALSE(Active("Lock2"));
  EXPECT_EQ(CommonManager::objCount, 2);
  EXPECT_EQ(CommonManager::objSprs[1].Name(), "dec_sticker_9");
  EXPECT_EQ(CommonManager::pillowSprs.Name(), "sew_pillow_1");

  // The second visit starts with the record of the first still in the statics, which is what the
  // checks below rely on.
  ASSERT_TRUE(Play(Start()));
  ASSERT_TRUE(Play(DropAt("Sticker10", {0, 0, 0})));
  EXPECT_EQ(Decor().Count, 1) << "a new visit counts from 0";
  EXPECT_EQ(CommonManager::objSprs[0].Name(), "dec_sticker_10");
  // A new visit does not clear the record but writes over it slot by slot: one drop replaces slot
  // 0 and leaves slot 1 from the earlier visit.
  EXPECT_EQ(CommonManager::objSprs[1].Name(), "dec_sticker_9");
  EXPECT_EQ(CommonManager::objCount, 2) << "until Done is pressed again";
  EXPECT_TRUE(CommonManager::isPillowDesignReady);
}

}  // namespace
