// The pin and fill panels of the real sewing scene, and a small panel of plain and
// grouped pieces in the normal mode.
#include "game/levels/SimpleDragManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/RegisterGameTypes.h"
#include "game/levels/CutttingControl.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/math/Color.h"
#include "tests/support/SewingScene.h"
#include "tests/support/TestEngine.h"

using namespace game;
using platform::Vec3;

namespace {

// Pins and Fill reach two panels run by the same class in different modes. Helpers such as Choose,
// CutAll and Pin return script text, so they are joined with + in the order of the sewing steps
// and do nothing until Play runs them. A panel can be tested only after the steps that lead to it.
class SimpleDragManagerTest : public testing_support::SewingScene {
 protected:
  static SimpleDragManager& Pins() { return Get<SimpleDragManager>("PinPanel"); }
  static SimpleDragManager& Fill() { return Get<SimpleDragManager>("FillPanel"); }
  static std::string UpToPins() { return Choose(1) + CutAll() + Iron(); }
  // Compares all four channels exactly. An empty slot is tinted black, so white tells that the
  // tint was removed and not merely that the sprite was changed.
  static bool White(const std::string& path) {
    auto c = Get<platform::Image>(path).color;
    return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1;
  }
  // A drag of a piece so that the runner ends at `at` (world).
  static std::string DragTo(const std::string& piece, Vec3 at) {
    // The script wants an offset, not a target: a piece at (1, 2) sent to (3, 1) gives "by
    // 2.000000,-1.000000". The position is read when the text is built, so build it after the
    // moves that come before it have been played.
    Vec3 by = at - Pos(piece);
    return "drag " + piece + " by " + std::to_string(by.x) + "," + std::to_string(by.y) + "\n";
  }
  // Counts whole lines that are equal to the text, over the entire log and not since a mark.
  static int LogCount(const std::string& line) {
    auto lines = platform::Log::Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

// Four groups of two make eight pins. The loop places seven, so that the panel can be checked just
// before it is complete, and the eighth follows on its own.
TEST_F(SimpleDragManagerTest, PinsTakeTheirSlotsAndTheLastOneClosesThePanelAndBringsTheNeedle) {
  ASSERT_TRUE(Play(UpToPins()));
  ASSERT_EQ(SpriteOf("Slot2-1"), "sew_pin_slot");
  for (int g = 0; g < 4; ++g)
    for (int i = 0; i < 2; ++i) {
      // Leaves out pin 3-1. The break ends just the inner loop, but group 3 is the last one, so
      // the outer loop ends as well.
      if (g == 3 && i == 1) break;
      const std::string p = std::to_string(g) + "-" + std::to_string(i);
      ASSERT_TRUE(Play(Pin(g, i)));
      EXPECT_FALSE(Active(p)) << p;
      EXPECT_EQ(SpriteOf("Slot" + p), "sew_pin") << p;
      EXPECT_TRUE(White("Slot" + p)) << "a placed pin shows its own colours: " << p;
      // Compared with exactly 0, because the sparkle is expected at the slot's own position and
      // not near it.
      EXPECT_EQ(Vec3::Distance(Pos("PinSparkle"), Pos("Slot" + p)), 0.0f) << p;
    }
  EXPECT_EQ(Pins().count, 7);
  // With one pin still to place, the panel has to stay visible and the needle hidden.
  EXPECT_FLOAT_EQ(GroupAlpha("PinPanel"), 1.0f);
  EXPECT_FALSE(Active("Canvas/Table/2"));

  ASSERT_TRUE(Play(Pin(3, 1) + "wait 0.1\n"));
  EXPECT_EQ(Pins().count, 8);
  EXPECT_TRUE(Active("PinPanel")) << "pin mode leaves the panel in place, unseen";
  EXPECT_FLOAT_EQ(GroupAlpha("PinPanel"), 0.0f);
  // An unseen panel that is still active would go on catching touches, so it must also let them
  // through to the table, where the stitching comes next.
  EXPECT_FALSE(Get<platform::CanvasGroup>("PinPanel").blocksRaycasts);
  // OnComplete: the needle comes in, the pins stay in the cloth, the first stitch is marked.
  EXPECT_TRUE(Active("Canvas/Table/2"));
  EXPECT_EQ(Get<platform::Animator>("Pins").CurrentStateName(), "Shown");
  EXPECT_EQ(Get<platform::Animator>("StitchArrow0").CurrentStateName(), "Bob");
  EXPECT_TRUE(Active("Hand"));
}

// StartDrag brings back the view and the pieces and tints the slots black again, but it does not
// reset count, which stays at the 8 of the first round.
TEST_F(SimpleDragManagerTest, AReopenedPinPanelShowsAgainWithItsOldCount) {
  ASSERT_TRUE(Play(UpToPins() + PinAll() + "call PinPanel:SimpleDragManager.StartDrag\n"));
  EXPECT_FLOAT_EQ(GroupAlpha("PinPanel"), 1.0f);
  EXPECT_EQ(Pins().count, 8);
  EXPECT_TRUE(Active("0-0"));
  EXPECT_EQ(Get<platform::Image>("Slot0-0").color, platform::Color(0, 0, 0, 1));
}

struct SameSpot {
  // Used as the ending of the test name, so letters, digits and underscores only.
  const char* name;
  float along;  // 0 on the first slot, 0.5 halfway to the second
  // Whether the second pin finds a free slot near enough; the first one finds its slot in both
  // cases.
  bool bothPlaced;
};
void PrintTo(const SameSpot& s, std::ostream* os) { *os << s.name; }

// Runs the same two drops for different spots between the slots of group 0, to show how a taken
// slot and the reach of a pin work together.
class PinSpotTest : public SimpleDragManagerTest, public ::testing::WithParamInterface<SameSpot> {};

// On the first slot, the second pin finds that slot taken and the other one too far off, so it
// returns to the tray. Halfway, both slots are in reach, and the second pin takes the one that is
// left.
TEST_P(PinSpotTest, TwoPinsOfOneGroupOnOneSpotFillTwoSlotsOnlyIfBothAreInReach) {
  ASSERT_TRUE(Play(UpToPins()));
  Vec3 a = Pos("Slot0-0"), b = Pos("Slot0-1");
  // A point on the line between the slots: with x at 1 and 3, along 0.5 gives 2.
  Vec3 spot = a + (b - a) * GetParam().along;
  ASSERT_TRUE(Play(DragTo("0-0", spot)));
  ASSERT_TRUE(Play(DragTo("0-1", spot)));
  EXPECT_EQ(Pins().Group0Flags(), (std::vector<bool>{true, GetParam().bothPlaced}));
  EXPECT_FALSE(Active("0-0"));
  EXPECT_EQ(Active("0-1"), !GetParam().bothPlaced);
  // A rejected pin must be opaque again as well as active, or it would lie in the tray unseen.
  if (!GetParam().bothPlaced) {
    EXPECT_FLOAT_EQ(GroupAlpha("0-1"), 1.0f) << "back in the tray, in view";
  }
  EXPECT_EQ(Pins().count, GetParam().bothPlaced ? 2 : 1);
  EXPECT_FALSE(Active("PinRunner"));
}

INSTANTIATE_TEST_SUITE_P(Spots, PinSpotTest,
                         ::testing::Values(SameSpot{"OnTheFirstSlot", 0, false}, SameSpot{"Between", 0.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The drop is right on a free slot, so distance can't be the reason for the refusal. Neither
// group's flags may change: the slot stays free for its own pins and pin 1-0 is not counted.
TEST_F(SimpleDragManagerTest, APinFitsNoSlotOfAnotherGroup) {
  ASSERT_TRUE(Play(UpToPins() + "drag 1-0 to Slot0-0\n"));
  EXPECT_TRUE(Active("1-0"));
  EXPECT_FLOAT_EQ(GroupAlpha("1-0"), 1.0f);
  EXPECT_EQ(Pins().Group0Flags(), (std::vector<bool>{false, false}));
  EXPECT_EQ(Pins().Group1Flags(), (std::vector<bool>{false, false}));
  EXPECT_EQ(Pins().count, 0);
  EXPECT_EQ(SpriteOf("Slot0-0"), "sew_pin_slot");
}

// Three counters work together: pillowCount counts the pieces so far, count runs within a group of
// three and returns to 0, and cCount counts the full groups. After the fifth piece they are 5, 2
// and 1.
TEST_F(SimpleDragManagerTest, StuffingSwellsThePillowAfterEveryThirdPieceAndCompletesOnTheNinthOnly) {
  ASSERT_TRUE(Play(Choose(2) + CutAll() + Iron() + PinAll() + Stitch(0) + Stitch(1) + Stitch(2)));
  int completions = 0;
  // The listener refers to the local counter, so the event must not fire after this test has
  // returned.
  Fill().OnComplete.AddListener([&](const platform::Arg&) { ++completions; });
  // Beside the pillow first: the ball goes back to the basket and nothing counts.
  ASSERT_TRUE(Play("drag Canvas/FillPanel/Basket/Stuffing/8 by 0,2\n"));
  EXPECT_TRUE(Active("Canvas/FillPanel/Basket/Stuffing/8"));
  EXPECT_FLOAT_EQ(GroupAlpha("Canvas/FillPanel/Basket/Stuffing/8"), 1.0f);
  // A miss may touch neither counter, or the pillow would swell one piece too early.
  EXPECT_EQ(Fill().count, 0);
  EXPECT_EQ(Fill().pillowCount, 0);
  EXPECT_FALSE(Active("FillRunner"));

  // Picked by dropped / 3 - 1, so pieces 3 to 5 show the first stage, 6 to 8 the second and 9 the
  // third.
  const std::string stages[3] = {"sew_fill_2_0", "sew_fill_2_1", "sew_fill_2_2"};
  int dropped = 0;
  for (int k = 8; k >= 0; --k) {
    ASSERT_TRUE(Play(Stuff(k)));
    ++dropped;
    EXPECT_FALSE(Active("Canvas/FillPanel/Basket/Stuffing/" + std::to_string(k)));
    EXPECT_EQ(Fill().pillowCount, dropped);
    EXPECT_EQ(Fill().cCount, dropped / 3);
    EXPECT_EQ(Fill().count, dropped % 3);
    if (dropped < 3) {
      // The filling is kept out of sight by a size of 0 by 0 until the third piece gives it a
      // picture and its full size.
      EXPECT_EQ(Get<platform::RectTransform>("Filling").SizeDelta(), platform::Vec2(0, 0)) << "nothing shows yet";
    } else {
      EXPECT_EQ(SpriteOf("Filling"), stages[(dropped / 3) - 1]) << dropped;
      EXPECT_EQ(Get<platform::RectTransform>("Filling").SizeDelta(), platform::Vec2(460, 460));
    }
    // Completion comes with the ninth drop itself, before the panel has faded, and not with the
    // earlier full groups at 3 and 6.
    EXPECT_EQ(completions, dropped == 9 ? 1 : 0) << dropped;
  }
  // One line for each return of count to 0, after pieces 3, 6 and 9.
  EXPECT_EQ(LogCount("Count: 0"), 3);
  EXPECT_FLOAT_EQ(GroupAlpha("FillPanel"), 1.0f);
  // The panel is still visible right after the last drop and must be gone about a second later.
  // Completion is counted again afterwards, since the closing must not report it twice.
  ASSERT_TRUE(Play("wait 1.05\n"));
  EXPECT_FLOAT_EQ(GroupAlpha("FillPanel"), 0.0f);
  EXPECT_FALSE(Get<platform::CanvasGroup>("FillPanel").blocksRaycasts);
  EXPECT_EQ(completions, 1);
}

// A panel of the normal mode: two plain pieces with their targets, a group of two, and
// a piece with a name that is neither.
constexpr const char* kPanelScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
    { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "RectTransform" } ], "children": [
      { "id": "panel", "name": "Panel", "components": [ { "type": "RectTransform", "size": [1280, 720] }, { "type": "CanvasGroup" },
          { "type": "SimpleDragManager", "runObj": {"ref": "runner"}, "closeBtn": {"ref": "close"},
            "dragObjsParent": {"ref": "tray"}, "hitValue": 1, "stepMode": "Normal",
            "endObjs": [ {"ref": "t0"}, {"ref": "t1"} ], "group0EndObjs": [ {"ref": "g0"}, {"ref": "g1"} ] } ],
        "children": [
          { "id": "t0", "name": "T0", "position": [-300, 200], "components": [ { "type": "RectTransform" }, { "type": "Image", "raycastTarget": false } ] },
          { "id": "t1", "name": "T1", "position": [-100, 200], "components": [ { "type": "RectTransform" }, { "type": "Image", "raycastTarget": false } ] },
          { "id": "g0", "name": "G0", "position": [100, 200], "components": [ { "type": "RectTransform" }, { "type": "Image", "raycastTarget": false } ] },
          { "id": "g1", "name": "G1", "position": [300, 200], "components": [ { "type": "RectTransform" }, { "type": "Image", "raycastTarget": false } ] },
          { "id": "tray", "name": "Tray", "position": [0, -200], "children": [
            { "id": "p0", "name": "0", "position": [-400, 0], "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "CanvasGroup" },
                { "type": "EventTrigger", "onBeginDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "BeginDrag", "arg": {"ref": "p0"} } ],
                  "onDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "Drag" } ],
                  "onEndDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "EndDrag" } ] } ] },
            { "id": "p1", "name": "1", "position": [-200, 0], "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "CanvasGroup" },
                { "type": "EventTrigger", "onBeginDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "BeginDrag", "arg": {"ref": "p1"} } ],
                  "onDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "Drag" } ],
                  "onEndDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "EndDrag" } ] } ] },
            { "id": "q0", "name": "0-0", "position": [0, 0], "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "CanvasGroup" },
                { "type": "EventTrigger", "onBeginDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "BeginDrag", "arg": {"ref": "q0"} } ],
                  "onDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "Drag" } ],
                  "onEndDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "GroupEndDrag" } ] } ] },
            { "id": "q1", "name": "0-7", "position": [200, 0], "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "CanvasGroup" },
                { "type": "EventTrigger", "onBeginDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "BeginDrag", "arg": {"ref": "q1"} } ],
                  "onDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "Drag" } ],
                  "onEndDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "GroupEndDrag" } ] } ] },
            { "id": "bad", "name": "12", "position": [400, 0], "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "CanvasGroup" },
                { "type": "EventTrigger", "onBeginDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "BeginDrag", "arg": {"ref": "bad"} } ],
                  "onDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "Drag" } ],
                  "onEndDrag": [ { "target": {"ref": "panel"}, "component": "SimpleDragManager", "op": "GroupEndDrag" } ] } ] }
          ] },
          { "id": "runner", "name": "Runner", "active": false, "components": [ { "type": "RectTransform" }, { "type": "Image", "raycastTarget": false } ] }
        ] },
      { "id": "close", "name": "Close", "position": [560, 300], "components": [ { "type": "RectTransform" }, { "type": "Image" } ] }
    ] }
  ]
})";

// Runs on a small scene of its own instead of the sewing scene. Plain pieces end their drag with
// EndDrag and the others with GroupEndDrag, so both ways of looking for a target are covered on
// one panel.
class NormalPanelTest : public ::testing::Test {
 protected:
  // The order matters: the game types are registered before the scene that names them is started,
  // and the panel can be looked up only once that scene is running. The listener goes on before a
  // test makes its first drop.
  void SetUp() override {
    game::RegisterGameTypes();
    engine.WriteScene("Panel", kPanelScene);
    runner = std::make_unique<platform::ScriptRunner>(*engine, nullptr);
    ASSERT_TRUE(Play("start Panel\nframes 2\n"));
    panel = &*platform::SceneObject::Find("Canvas/Panel").GetComponent<SimpleDragManager>();
    panel->OnComplete.AddListener([this](const platform::Arg&) { ++completions; });
  }
  // RunText returns 0 for success. A failure is reported here with its text and also returned, so
  // that a caller can stop with ASSERT_TRUE.
  bool Play(const std::string& script) {
    std::string failure;
    bool ok = runner->RunText(script, "panel", &failure) == 0;
    EXPECT_TRUE(ok) << failure;
    return ok;
  }
  static bool On(const std::string& path) { return platform::SceneObject::Find(path).ActiveInHierarchy(); }

  // Declared before the runner, which refers to it: members are destroyed in reverse order, so the
  // runner goes first.
  testing_support::TestEngine engine;
  std::unique_ptr<platform::ScriptRunner> runner;
  // A plain pointer into the scene. It must not be used after the panel has closed, because the
  // object is then gone.
  SimpleDragManager* panel = nullptr;
  // Kept in the fixture and not in the panel, so it can still be read when the panel no longer
  // exists.
  int completions = 0;
};

TEST_F(NormalPanelTest, PlainPiecesGoToTheirOwnTargetAndTheLastDropClosesThePanelASecondLater) {
  // Counts what lies in the tray: two plain pieces, two grouped ones and "12".
  EXPECT_EQ(panel->dragObjsCount, 5);
  // A plain piece belongs to the target with its own number in endObjs, so 0 fits T0 and is
  // refused at T1, although T1 is free.
  ASSERT_TRUE(Play("drag 0 to T1\n"));
  EXPECT_TRUE(On("Canvas/Panel/Tray/0")) << "a plain piece has one target only";
  EXPECT_EQ(panel->count, 0);
  // In a grouped name the number before the dash chooses the group, while the one after it doesn't
  // tie the piece to a slot: 0-7 may take G0, and 0-0 is then refused there and fits G1.
  ASSERT_TRUE(Play("drag 0 to T0\ndrag 1 to T1\ndrag 0-7 to G0\ndrag 0-0 to G0\n"));
  EXPECT_TRUE(On("Canvas/Panel/Tray/0-0")) << "the slot is taken";
  ASSERT_TRUE(Play("drag 0-0 to G1\n"));
  // Four pieces are placed by now and the panel counts as complete, with "12" still in the tray.
  // count is back at 0 at once, but the panel stays and OnComplete waits for the delay.
  EXPECT_EQ(panel->count, 0) << "the normal mode starts counting again when complete";
  EXPECT_TRUE(On("Canvas/Panel"));
  EXPECT_EQ(completions, 0);
  ASSERT_TRUE(Play("wait 1.05\n"));
  // Unlike the pin panel, which stays active but unseen, this one is removed, together with its
  // close button.
  EXPECT_FALSE(platform::SceneObject::Find("Canvas/Panel"));
  EXPECT_FALSE(platform::SceneObject::Find("Canvas/Close"));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(platform::Log::Contains("Visi balse"));
}

// "12" has no dash and so no group, and as a number it is beyond the two plain targets, 0 and 1.
// It is tried on a group slot and on a plain target; both drops must leave count and flags alone
// and hide the runner again.
TEST_F(NormalPanelTest, ANameThatIsNeitherAPieceNumberNorAGroupedNameFitsNowhere) {
  ASSERT_TRUE(Play("drag 12 to G0\ndrag 12 to T1\n"));
  EXPECT_TRUE(On("Canvas/Panel/Tray/12"));
  EXPECT_EQ(panel->count, 0);
  EXPECT_EQ(panel->Group0Flags(), (std::vector<bool>{false, false}));
  EXPECT_FALSE(On("Canvas/Panel/Runner"));
}

}  // namespace
