// The dress-up, make-up and room scenes played through their real scene files: drops on
// the model, the rules between the clothes, the panels' pages and scrolling, and the
// props locked behind a rewarded video.
#include "game/levels/DressupManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/settings/StoredSettings.h"
#include "platform/ui/Scrollbar.h"
#include "tests/support/DressupScene.h"

using namespace game;
using platform::StoredSettings;

namespace {

// Adds a reader of the panel to the scene helpers. The tests keep one order: Start loads a scene,
// Open shows the panel of a part, and Put drags a prop from that panel.
class DressupManagerTest : public testing_support::DressupScene {
 protected:
  // The prop buttons shown on the panel, by name, in child order.
  static std::vector<std::string> ShownProps(const std::string& parent) {
    std::vector<std::string> out;
    // ActiveSelf looks at the button's own switch, so a hidden panel above it does not empty the
    // list. The search from position 0 tests only the start of the name and leaves out the covers,
    // which are called "Reward" and a number and sit among the props.
    for (const auto& c : Obj(parent).Children())
      if (c.ActiveSelf() && c.GetComponent<ObjManager>() && c.Name().rfind("Reward", 0) != 0) out.push_back(c.Name());
    return out;
  }
};

// ---------------------------------------------------------------- putting props on

TEST_F(DressupManagerTest, TopOrBottomTakesOffTheGownAndTheGownHidesBoth) {
  ASSERT_TRUE(Start("Dressup"));
  ASSERT_TRUE(Open(4));
  // In this scene each part has eleven props numbered in a row, so a prop is 11 * part + index: 44
  // is picture 0 of part 4, and 56 further down is picture 1 of part 5.
  ASSERT_TRUE(Put(44));
  EXPECT_EQ(SpriteOf("Model/Top"), "dress_top_0");
  EXPECT_TRUE(Active("Model/Top"));
  EXPECT_TRUE(Active("Model/Bottom"));
  EXPECT_FALSE(Active("Model/Gown"));

  ASSERT_TRUE(Open(6));
  ASSERT_TRUE(Put(66));
  EXPECT_EQ(SpriteOf("Model/Gown"), "dress_gown_0");
  EXPECT_TRUE(Active("Model/Gown"));
  EXPECT_FALSE(Active("Model/Top"));
  EXPECT_FALSE(Active("Model/Bottom"));

  // A bottom brings the top back with the picture it had.
  ASSERT_TRUE(Open(5));
  ASSERT_TRUE(Put(56));
  EXPECT_FALSE(Active("Model/Gown"));
  EXPECT_TRUE(Active("Model/Top"));
  EXPECT_EQ(SpriteOf("Model/Top"), "dress_top_0");
  EXPECT_EQ(SpriteOf("Model/Bottom"), "dress_bottom_1");
}

TEST_F(DressupManagerTest, OtherModesHaveNoRuleBetweenParts4To6) {
  // In the room, parts 4, 5 and 6 are balloons, rug and garland: all stay.
  ASSERT_TRUE(Start("Decor"));
  // A part has four props here, so 24, 16 and 20 are the first of parts 6, 4 and 5. The garland
  // goes first on purpose: in the dress-up scene part 6 would be taken off by the part 4 or 5 that
  // follows.
  for (auto [part, prop, where] : {std::tuple{6, 24, "Garland"}, {4, 16, "Balloons"}, {5, 20, "Rug"}}) {
    ASSERT_TRUE(Open(part));
    ASSERT_TRUE(Put(prop, where));
  }
  EXPECT_EQ(SpriteOf("Room/Garland"), "decor_garland_0");
  EXPECT_EQ(SpriteOf("Room/Balloons"), "decor_balloons_0");
  EXPECT_EQ(SpriteOf("Room/Rug"), "decor_rug_0");
  for (const char* p : {"Room/Garland", "Room/Balloons", "Room/Rug"}) EXPECT_TRUE(Active(p)) << p;
}

TEST_F(DressupManagerTest, ADropCountsOnlyNearThePartOfTheOpenPanel) {
  ASSERT_TRUE(Start("Decor"));
  ASSERT_TRUE(Open(2));  // the lamp
  // Onto the curtains: far from the lamp, so nothing changes anywhere.
  ASSERT_TRUE(Put(9, "Curtains"));
  // A layer shows "dress_none" until something is put on it, so this name means that the drop had
  // no effect.
  EXPECT_EQ(SpriteOf("Room/Lamp"), "dress_none");
  EXPECT_EQ(SpriteOf("Room/Curtains"), "dress_none");
  EXPECT_EQ(Mgr().noOfPartCompleted, 0);
  ASSERT_TRUE(Put(9, "Lamp"));
  EXPECT_EQ(SpriteOf("Room/Lamp"), "decor_lamp_1");
  EXPECT_EQ(Mgr().noOfPartCompleted, 1);

  // The distance is to the part that is open, not to the one the prop was drawn for: a
  // curtain prop still in hand when the lamp's panel opens goes onto the lamp.
  ASSERT_TRUE(Open(0));
  // The drag is made call by call, because a scripted one leaves no gap in which the open part
  // could change. The picture then follows the prop and the layer follows curPartID, which is why
  // a curtain picture ends up on the lamp.
  Mgr().BeginDrag(Obj("1"));
  Mgr().curPartID = 2;
  Obj("1").GetTransform().SetPosition(Obj("Lamp").GetTransform().Position());
  Mgr().EndDrag();
  EXPECT_EQ(SpriteOf("Room/Lamp"), "decor_curtains_1");
  EXPECT_EQ(SpriteOf("Room/Curtains"), "dress_none");
}

TEST_F(DressupManagerTest, APropReturnsToItsPlaceAsTheLastChildOfItsPanel) {
  ASSERT_TRUE(Start("Dressup"));
  ASSERT_TRUE(Open(1));
  // Measured once before both drags, so the second case would also notice a prop that the first
  // one had left a little out of place.
  const auto start = Obj("12").GetTransform().Position();
  struct Case {
    const char* name;
    std::string drag;
    bool applied;
  };
  // The miss has to come first: once the shoes are on they stay on, and a later miss could no
  // longer be told from a hit.
  for (const Case& c :
       {Case{"missed", "drag 12 by -4.5,0 steps 4\n", false}, Case{"put on", "drag 12 to Model steps 4\n", true}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Play(c.drag));
    const auto prop = Obj("12");
    EXPECT_EQ(prop.Parent(), Obj("PropsPanel/Props"));
    EXPECT_EQ(prop.SiblingIndex(), prop.Parent().ChildCount() - 1);
    EXPECT_NEAR(prop.GetTransform().Position().x, start.x, 1e-4);
    EXPECT_NEAR(prop.GetTransform().Position().y, start.y, 1e-4);
    // Comparing with the flag checks both directions, that a hit changes the model and that a miss
    // does not.
    EXPECT_EQ(SpriteOf("Model/Shoes") == "dress_shoes_1", c.applied);
  }
}

TEST_F(DressupManagerTest, TheSamePropTwiceDoesNotEndTheLevelEarly) {
  ASSERT_TRUE(Start("Dressup"));
  ASSERT_TRUE(Open(0));
  ASSERT_TRUE(Put(0));
  ASSERT_TRUE(Put(0));
  ASSERT_TRUE(Put(1));
  // Parts are counted, not drops. If each of the three drops counted, the number would reach seven
  // after part 4 and the Done button would already be showing when the loop below comes to part 5.
  EXPECT_EQ(Mgr().noOfPartCompleted, 1);
  EXPECT_FALSE(Active("Done"));
  // Entry 0 is there only so that the part number can serve as the index; the loop starts at part
  // 1.
  const int props[] = {0, 11, 22, 33, 44, 55, 66};
  for (int part = 1; part < 7; ++part) {
    EXPECT_FALSE(Active("Done")) << part;
    ASSERT_TRUE(Open(part));
    ASSERT_TRUE(Put(props[part]));
  }
  EXPECT_TRUE(Logged("Level Done"));
  EXPECT_TRUE(Active("Done"));
}

TEST_F(DressupManagerTest, TheEndShowsTheButtonOfTheModeAndClosesThePanels) {
  struct Case {
    const char* mode;
    bool story, level;
  };
  // The last row is a mode that neither button belongs to, so both must stay hidden while the rest
  // of the ending still happens.
  for (const Case& c : {Case{"Story", true, false}, Case{"Level", false, true}, Case{"Other", false, false}}) {
    SCOPED_TRACE(c.mode);
    CommonManager::GameMode = c.mode;
    ASSERT_TRUE(Start("Decor"));
    const int props[] = {0, 4, 8, 12, 16, 20, 24};
    // Runs in step with the props above, by part. The target has to be named because a drop in the
    // room counts only near the open part, while the dress-up tests can drop on the model as a
    // whole.
    const char* where[] = {"Curtains", "Bedding", "Lamp", "Picture", "Balloons", "Rug", "Garland"};
    for (int part = 0; part < 7; ++part) {
      ASSERT_TRUE(Open(part));
      ASSERT_TRUE(Put(props[part], where[part]));
    }
    ASSERT_TRUE(Play("tap Done\nwait 0.6\n"));
    EXPECT_FALSE(Active("Done"));
    EXPECT_EQ(Active("NextStory"), c.story);
    EXPECT_EQ(Active("NextLevel"), c.level);
    EXPECT_TRUE(Active("FinishConfetti"));
    EXPECT_TRUE(Active("housead300x250"));
    EXPECT_FALSE(Active("PartsPanel"));
    EXPECT_FALSE(Active("PropsPanel"));
  }
}

// ---------------------------------------------------------------- pictures carried between scenes

TEST_F(DressupManagerTest, TheDressIsOnTheModelAtOnceInTheNextScenes) {
  ASSERT_TRUE(Start("Dressup"));
  ASSERT_TRUE(Open(4));
  ASSERT_TRUE(Put(45));
  ASSERT_TRUE(Open(0));
  ASSERT_TRUE(Put(2));

  // One frame is all the new scene gets, so the pictures have to be set while it starts and not by
  // some later step.
  ASSERT_TRUE(Play("start Makeup\nframes 1\n"));
  EXPECT_EQ(SpriteOf("Model/Top"), "dress_top_1");
  EXPECT_EQ(SpriteOf("Model/HairThing"), "dress_hair_2");
  // Make-up goes on its own layers and leaves the carried dress as it was.
  ASSERT_TRUE(Open(0));
  ASSERT_TRUE(Put(3));
  EXPECT_EQ(SpriteOf("Model/Lips"), "mkup_lips_3");
  // Entry 0 holds the hair thing, and part 0 of the make-up scene is the lips. Storing the new
  // picture by part number without a look at the mode would put the lips over the hair thing here.
  EXPECT_EQ(CommonManager::dress[0].Name(), "dress_hair_2");

  ASSERT_TRUE(Play("start Dressup\nframes 1\n"));
  EXPECT_EQ(SpriteOf("Model/Top"), "dress_top_1");
  EXPECT_EQ(SpriteOf("Model/HairThing"), "dress_hair_2");
}

TEST_F(DressupManagerTest, EachModeDressesTheModelOfTheChosenCharacter) {
  struct Case {
    const char* scene;
    // An empty name stands for a reference the scene does not set: make-up has a body but no hand,
    // and the room has neither.
    std::string body, hand;
  };
  for (const Case& c :
       {Case{"Dressup", "char2_body", "char2_hand"}, Case{"Makeup", "char2_body", ""}, Case{"Decor", "", ""}}) {
    SCOPED_TRACE(c.scene);
    CommonManager::curCharacter = 2;
    ASSERT_TRUE(Start(c.scene));
    auto& m = Mgr();
    // The picture is read only where the reference is set. A scene that gained a body or hand it
    // should not have would give a name here and fail against the empty string.
    EXPECT_EQ(m.dressupBody ? SpriteOf("Model/Body") : std::string(), c.body);
    EXPECT_EQ(m.dressupHand ? SpriteOf("Model/Hand") : std::string(), c.hand);
    if (m.dressupBody) {
      EXPECT_EQ(SpriteOf("Model/Eyes"), "char2_eyes_open");
      EXPECT_EQ(SpriteOf("Model/Hair"), "char2_hair");
    }
  }
  // A friend the scene has no picture for keeps the scene's, and the log says so.
  CommonManager::curCharacter = 7;
  ASSERT_TRUE(Start("Dressup"));
  EXPECT_EQ(SpriteOf("Model/Body"), "char0_body");
  // Having no picture for the character must leave the size alone as well as the sprite.
  EXPECT_EQ(Size("Model/Body").x, 400);
  EXPECT_TRUE(Logged("DressupManager: no body picture for character 7"));

  // Given a hand (and in the room a body), make-up leaves the hand alone and the room both.
  for (const char* scene : {"Makeup", "Decor"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(Play(std::string("start ") + scene + "\n"));
    auto& m = Mgr();
    const std::string bg = SpriteOf("Background");
    m.dressupHand = Obj("Background");
    if (std::string(scene) == "Decor") m.dressupBody = Obj("Background");
    m.Start();
    EXPECT_EQ(SpriteOf("Background"), bg);
  }
}

TEST_F(DressupManagerTest, TheHintHandShowsTheNextThingAfterFourQuietSeconds) {
  // Runs the script directly so that the quiet time is counted from the start of the scene. The
  // two looks fall on either side of the four seconds, at 3.8 and at 4.1.
  ASSERT_TRUE(Play("start Dressup\nwait 3.8\n"));
  EXPECT_FALSE(Active("HintHand"));
  ASSERT_TRUE(Play("wait 0.3\n"));
  ASSERT_TRUE(Active("HintHand"));
  auto dist = [](const std::string& a, const std::string& b) {
    return platform::Vec3::Distance(Obj(a).GetTransform().Position(), Obj(b).GetTransform().Position());
  };
  EXPECT_LT(dist("HintHand", "Part0"), 0.01f);

  // A part opened: the hand goes from its first prop to the model, and starts over.
  ASSERT_TRUE(Play("tap Part1\n"));
  EXPECT_FALSE(Active("HintHand"));
  // At 4.05 seconds the hand has only just set out and is nearer to the prop; 0.95 seconds later
  // it has come nearer to the model. The two looks together show that it moves, and in which
  // direction.
  ASSERT_TRUE(Play("wait 4.05\n"));
  ASSERT_TRUE(Active("HintHand"));
  EXPECT_LT(dist("HintHand", "11"), dist("HintHand", "Model"));
  ASSERT_TRUE(Play("wait 0.95\n"));
  EXPECT_LT(dist("HintHand", "Model"), dist("HintHand", "11"));

  // Every touch of a prop puts it away and waits anew.
  ASSERT_TRUE(Play("drag 12 by -4.5,0 steps 4\nwait 3.5\n"));
  EXPECT_FALSE(Active("HintHand"));
  const int props[] = {0, 11, 22, 33, 44, 55, 66};
  for (int part = 0; part < 7; ++part) {
    ASSERT_TRUE(Open(part));
    ASSERT_TRUE(Put(props[part]));
  }
  // With all seven parts filled the next thing to touch is the Done button. After that tap nothing
  // is left to point at, so even five quiet seconds bring no hand.
  ASSERT_TRUE(Play("wait 4.1\n"));
  EXPECT_LT(dist("HintHand", "Done"), 0.01f);
  ASSERT_TRUE(Play("tap Done\nwait 5\n"));
  EXPECT_FALSE(Active("HintHand"));
}

// ---------------------------------------------------------------- pages and scrolling

TEST_F(DressupManagerTest, PagesOfFourFourAndThreeTurnWithThePageButtons) {
  ASSERT_TRUE(Start("Dressup"));
  ASSERT_TRUE(Open(0));  // hair things: pages of 4, 4 and 3
  struct Page {
    std::vector<std::string> props;
    bool up, down;
  };
  // Each row holds the props of a page and whether the buttons to the page before and after it
  // show. The first page has none before it and the last none after it.
  const Page pages[] = {{{"0", "1", "2", "3"}, false, true},
                        {{"4", "5", "6", "7"}, true, true},
                        {{"8", "9", "10"}, true, false}};
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Mgr().curP3GID, p);
    EXPECT_EQ(ShownProps("PropsPanel/Props"), pages[p].props);
    EXPECT_EQ(Active("PageUp"), pages[p].up);
    EXPECT_EQ(Active("PageDown"), pages[p].down);
    // The last page has no button to tap, so the loop turns only twice.
    if (p < 2) {
      ASSERT_TRUE(Play("tap PageDown\nwait 0.4\n"));
    }
  }
  ASSERT_TRUE(Play("tap PageUp\nwait 0.4\n"));
  EXPECT_EQ(ShownProps("PropsPanel/Props"), pages[1].props);
  ASSERT_TRUE(Play("tap PageUp\nwait 0.4\n"));
  EXPECT_EQ(ShownProps("PropsPanel/Props"), pages[0].props);
  EXPECT_FALSE(Active("PageUp"));
  // A part button starts its part on the first page.
  ASSERT_TRUE(Play("tap PageDown\nwait 0.4\ntap Part1\nwait 0.4\n"));
  EXPECT_EQ(Mgr().curP3GID, 0);
  EXPECT_EQ(ShownProps("PropsPanel/Props"), (std::vector<std::string>{"11", "12", "13"}));
}

TEST_F(DressupManagerTest, APartOfOnePageShowsNoPageButton) {
  ASSERT_TRUE(Start("Decor"));
  // Four props fill exactly one page, so there is nowhere to turn in either direction.
  for (int part : {0, 3, 6}) {
    SCOPED_TRACE(part);
    ASSERT_TRUE(Open(part));
    EXPECT_EQ(ShownProps("PropsPanel/Props").size(), 4u);
    EXPECT_FALSE(Active("PageDown"));
    EXPECT_FALSE(Active("PageUp"));
  }
}

TEST_F(DressupManagerTest, ScrollButtonsFollowTheScrollBarOnlyWhileScrollingIsOn) {
  ASSERT_TRUE(Start("Makeup"));
  ASSERT_TRUE(Open(0));
  auto& bar = *Obj("PropsPanel/Bar").GetComponent<platform::Scrollbar>();
  struct Case {
    float value;
    bool up, down;
  };
  // A bar value of 1 is the top of the list, so the up button goes above 0.7 and the down button
  // goes below 0.3. Both limits belong to the middle, where both buttons show; the rows at 0.29
  // and 0.71 lie just outside it.
  for (const Case& c :
       {Case{0.0f, true, false}, Case{0.29f, true, false}, Case{0.3f, true, true}, Case{0.5f, true, true},
        Case{0.7f, true, true}, Case{0.71f, false, true}, Case{1.0f, false, true}}) {
    SCOPED_TRACE(c.value);
    bar.SetValue(c.value);
    EXPECT_EQ(Active("PropsUp"), c.up);
    EXPECT_EQ(Active("PropsDown"), c.down);
  }
  // The same limits as numbers: 0 near the top, 1 in the middle and 2 near the bottom.
  EXPECT_EQ(DressupManager::ValueCheck(0.3f), 1);
  EXPECT_EQ(DressupManager::ValueCheck(0.7f), 1);
  EXPECT_EQ(DressupManager::ValueCheck(0.29f), 2);
  EXPECT_EQ(DressupManager::ValueCheck(0.71f), 0);

  // A jump to the end moves the list and ignores the bar for a moment.
  ASSERT_TRUE(Play("tap PropsDown\n"));
  EXPECT_FALSE(Mgr().scrollable);
  EXPECT_NEAR(Obj("PropsPanel/View/Content").GetComponent<platform::RectTransform>()->AnchoredPosition().y, 470, 1e-3);
  EXPECT_FALSE(Active("PropsDown"));
  EXPECT_TRUE(Active("PropsUp"));
  // At this value the bar would normally hide the up button. That it stays proves the bar is being
  // ignored, since otherwise the bar could undo the buttons the jump has just set.
  bar.SetValue(1.0f);
  EXPECT_TRUE(Active("PropsUp"));
  ASSERT_TRUE(Play("wait 0.25\n"));
  EXPECT_TRUE(Mgr().scrollable);
  bar.SetValue(0.9f);
  EXPECT_FALSE(Active("PropsUp"));
  // The value before hid the up button, so the bar goes to the middle to bring it back for the
  // tap.
  bar.SetValue(0.5f);
  ASSERT_TRUE(Play("tap PropsUp\n"));
  EXPECT_NEAR(Obj("PropsPanel/View/Content").GetComponent<platform::RectTransform>()->AnchoredPosition().y, 0, 1e-3);

  // The part list jumps to 500.
  ASSERT_TRUE(Play("tap PartsDown\n"));
  EXPECT_NEAR(Obj("PartsPanel/View/Content").GetComponent<platform::RectTransform>()->AnchoredPosition().y, 500, 1e-3);
  EXPECT_TRUE(Active("PartsUp"));
  EXPECT_FALSE(Active("PartsDown"));
}

TEST_F(DressupManagerTest, TheScrollingPanelShowsAllEightPropsOfThePart) {
  ASSERT_TRUE(Start("Makeup"));
  // Eight props to a part in this scene, so part 2 runs from 2 * 8 = 16 to 23, and prop 17 is its
  // picture 1.
  ASSERT_TRUE(Open(2));
  EXPECT_EQ(ShownProps("PropsPanel/View/Content"),
            (std::vector<std::string>{"16", "17", "18", "19", "20", "21", "22", "23"}));
  EXPECT_TRUE(Active("PropsPanel"));
  ASSERT_TRUE(Put(17));
  EXPECT_EQ(SpriteOf("Model/EyeShadow"), "mkup_shadow_1");
}

TEST_F(DressupManagerTest, TheRoomSizesPropsByPartAndKeepsItsColumn) {
  ASSERT_TRUE(Start("Decor"));
  struct Case {
    int part;
    float ratio;
  };
  for (const Case& c : {Case{0, 50}, Case{1, 20}, Case{2, 100}, Case{3, 100}, Case{4, 50}, Case{5, 50}, Case{6, 10}}) {
    SCOPED_TRACE(c.part);
    std::vector<platform::Vec3> before;
    // Positions are taken by child index before the panel opens. Only the height is compared
    // afterwards, so the sideways place is left open.
    for (int i = 0; i < 4; ++i) before.push_back(Obj("PropsPanel/Props").Child(i).GetTransform().LocalPosition());
    ASSERT_TRUE(Open(c.part));
    const int prop = 4 * c.part;
    // The button takes its size from its own sprite times the ratio of the part: a sprite 2 units
    // wide would give a button 100 wide in part 0 but only 20 in part 6.
    const auto spr = Mgr().modelPropsSpr[static_cast<std::size_t>(prop)].WorldSize();
    const auto size = Size(std::to_string(prop));
    EXPECT_NEAR(size.x, spr.x * c.ratio, 1e-3);
    EXPECT_NEAR(size.y, spr.y * c.ratio, 1e-3);
    for (int i = 0; i < 4; ++i) {
      const auto now = Obj("PropsPanel/Props").Child(i).GetTransform().LocalPosition();
      EXPECT_NEAR(now.y, before[static_cast<std::size_t>(i)].y, 1e-4) << i;
    }
  }
}

TEST_F(DressupManagerTest, APropThatCannotBeDraggedStaysAndSaysSoWhenTapped) {
  ASSERT_TRUE(Start("Dressup"));
  // Set before the panel opens, because the record of a prop is filled in when its button is
  // shown; prop 12 on the same page is the one to compare with.
  Mgr().nonDragableIds = {13};
  ASSERT_TRUE(Open(1));
  EXPECT_FALSE(Record("13").isDragable);
  EXPECT_TRUE(Record("12").isDragable);
  const auto start = Obj("13").GetTransform().Position();
  ASSERT_TRUE(Put(13));
  EXPECT_EQ(SpriteOf("Model/Shoes"), "dress_none");
  EXPECT_EQ(Obj("13").Parent(), Obj("PropsPanel/Props"));
  EXPECT_NEAR(Obj("13").GetTransform().Position().x, start.x, 1e-4);
  // Only a prop that cannot be dragged reports a tap, so the draggable one must leave no line in
  // the log.
  ASSERT_TRUE(Play("tap 13\n"));
  EXPECT_TRUE(Logged("On click 13"));
  ASSERT_TRUE(Play("tap 12\n"));
  EXPECT_FALSE(Logged("On click 12"));
}

TEST_F(DressupManagerTest, PageDigitsThatDoNotFitThePanelAreNamedAndCut) {
  struct Case {
    // One character for each page of the part, giving the number of props on it. A 9 is cut to the
    // panel's four buttons, while an x counts as zero, so the page after it still starts with the
    // first prop, 11.
    const char* digits;
    std::vector<std::string> shown;
    bool logged;
    // What shows after one turn forward. "9" and the empty string have no second page, so nothing
    // is left on the panel.
    std::vector<std::string> next;
  };
  // A digit that is no digit is a page of nothing.
  for (const Case& c : {Case{"9", {"11", "12", "13", "14"}, true, {}}, Case{"x3", {}, false, {"11", "12", "13"}},
                        Case{"", {}, false, {}}}) {
    SCOPED_TRACE(c.digits);
    ASSERT_TRUE(Start("Dressup"));
    // Cleared in every round, or the line logged for the first row would still be found in the
    // later ones.
    platform::Log::Clear();
    Mgr().p3Groups[1] = c.digits;
    ASSERT_TRUE(Open(1));
    EXPECT_EQ(ShownProps("PropsPanel/Props"), c.shown);
    EXPECT_EQ(Logged("DressupManager: page 0 of part 1 has 9 props but the panel has 4 buttons"), c.logged);
    // A turn past the last page shows nothing and breaks nothing.
    ASSERT_TRUE(Play("call @DressupManager.ShowPanel3Props -1\nwait 0.4\n"));
    EXPECT_EQ(ShownProps("PropsPanel/Props"), c.next);
  }
}

// ---------------------------------------------------------------- locked props

TEST_F(DressupManagerTest, ALockedPropIsCoveredAndTheCoverTakesTheTouch) {
  ASSERT_TRUE(Start("Dressup"));
  ASSERT_TRUE(Open(0));
  // Prop 5 is on the second page, which runs from 4 to 7, so its cover exists only after this
  // turn.
  ASSERT_TRUE(Play("tap PageDown\nwait 0.4\n"));
  const auto cover = Obj("Reward5");
  ASSERT_TRUE(cover);
  EXPECT_TRUE(cover.ActiveInHierarchy());
  EXPECT_EQ(cover.Parent(), Obj("PropsPanel/Props"));
  // Later siblings are drawn on top and get the touch first, so the cover must come last in the
  // panel to shield its prop.
  EXPECT_EQ(cover.SiblingIndex(), cover.Parent().ChildCount() - 1);
  // The cover carries the number of its prop, and the two records point at each other through
  // myParts[0], so either can be reached from the other.
  EXPECT_EQ(Record("Reward5").myID, 5);
  EXPECT_EQ(Record("Reward5").myParts[0], Obj("5"));
  EXPECT_EQ(Record("5").myParts[0], cover);
  ASSERT_TRUE(Put(5));
  EXPECT_EQ(SpriteOf("Model/HairThing"), "dress_none");

  // No video in this run: a new one is asked for and the player is told; still locked.
  ASSERT_TRUE(Play("tap Reward5\nwait 0.5\n"));
  EXPECT_TRUE(Active("NoVideo"));
  EXPECT_FALSE(Active("VideoOffer"));
  ASSERT_TRUE(Play("tap NoVideo/Panel/Ok\nwait 0.3\n"));
  EXPECT_FALSE(Active("NoVideo"));
  EXPECT_TRUE(Active("Reward5"));

  // Covers are taken back whenever the panel changes.
  ASSERT_TRUE(Play("tap PageDown\nwait 0.4\n"));
  EXPECT_EQ(Record("9").myID, 9);
  EXPECT_TRUE(Obj("Reward9").ActiveInHierarchy());
  // There are three covers in all and one is now on prop 9. A count of 1 here would mean that the
  // cover of prop 5 had not come back.
  EXPECT_EQ(Obj("Covers").ChildCount(), 2);
}

TEST_F(DressupManagerTest, AWatchedVideoUnlocksThePropUnderTheKeyOfItsPlace) {
  BootWithVideo();
  ASSERT_TRUE(Start("Dressup"));
  ASSERT_TRUE(Open(0));
  ASSERT_TRUE(Play("tap PageDown\nwait 0.4\ntap PageDown\nwait 0.4\n"));
  ASSERT_TRUE(Play("tap Reward9\nwait 0.5\n"));
  ASSERT_TRUE(Active("VideoOffer"));
  // The hold lasts 1.1 seconds; half a second is too short, as the next test shows.
  ASSERT_TRUE(Play("press VideoOffer/Panel/Watch\nwait 1.1\nrelease\nframes 2\n"));
  EXPECT_FALSE(Active("VideoOffer"));
  ASSERT_TRUE(ads->Screen().State().overlay);
  WatchVideoToTheEnd();

  // rewardIds are 5, 9, 14 ...: prop 9 is entry 1.
  EXPECT_EQ(StoredSettings::GetInt("Dress1", 0), 1);
  // HasKey tells a key that was never written from one that holds 0. The neighbours are checked
  // because an index off by one would unlock prop 5 or prop 14 instead.
  EXPECT_FALSE(StoredSettings::HasKey("Dress0"));
  EXPECT_FALSE(StoredSettings::HasKey("Dress2"));
  EXPECT_EQ(Mgr().rewardChecks[1], 1);
  EXPECT_FALSE(Active("Reward-1"));
  EXPECT_EQ(Obj("Covers").ChildCount(), 3);
  // An empty object means the prop no longer points at a cover, and all three covers are back in
  // store, so the drag below reaches the prop itself.
  EXPECT_EQ(Record("9").myParts[0], platform::SceneObject());
  ASSERT_TRUE(Put(9));
  EXPECT_EQ(SpriteOf("Model/HairThing"), "dress_hair_9");
}

TEST_F(DressupManagerTest, OnlyAGrownUpsHoldOnThePlayButtonStartsTheVideo) {
  BootWithVideo();
  ASSERT_TRUE(Start("Dressup"));
  ASSERT_TRUE(Open(1));
  ASSERT_TRUE(Play("tap PageDown\nwait 0.4\ntap Reward14\nwait 0.5\n"));
  ASSERT_TRUE(Active("VideoOffer"));
  // A tap, a double tap and a short hold: no video, the offer stays, the hint nudges.
  ASSERT_TRUE(
      Play("tap VideoOffer/Panel/Watch\ntap VideoOffer/Panel/Watch\npress VideoOffer/Panel/Watch\nwait 0.5\n"
           "release\nframes 2\n"));
  EXPECT_FALSE(ads->Screen().State().overlay);
  EXPECT_TRUE(Active("VideoOffer"));
  ASSERT_TRUE(Play("expect state VideoOffer/HoldHint \"Nudge\"\n"));
  // A tap beside the panel closes the offer; the prop stays locked.
  ASSERT_TRUE(Play("tap at 60,60\nwait 0.3\n"));
  EXPECT_FALSE(Active("VideoOffer"));
  EXPECT_FALSE(ads->Screen().State().overlay);
  EXPECT_TRUE(Obj("Reward14").ActiveInHierarchy());
  EXPECT_TRUE(Mgr().videoAdsMngr);
}

TEST_F(DressupManagerTest, AnUnlockHoldsInLaterScenesAndRunsOfTheSameMode) {
  BootWithVideo();
  ASSERT_TRUE(Start("Decor"));
  ASSERT_TRUE(Open(0));
  ASSERT_TRUE(Play("tap Reward3\nwait 0.5\npress VideoOffer/Panel/Watch\nwait 1.1\nrelease\nframes 2\n"));
  WatchVideoToTheEnd();
  // The name is the prefix of the mode and the place in that mode's own reward list, where prop 3
  // comes first.
  EXPECT_EQ(StoredSettings::GetInt("Decor0", 0), 1);

  // Called once in the same run and once after a restart: the first shows that the unlock passes
  // from scene to scene, the second that it is read back from the stored settings.
  auto uncovered = [this](const std::string& scene) {
    EXPECT_TRUE(Start(scene));
    EXPECT_TRUE(Open(0));
    EXPECT_FALSE(platform::SceneObject::Find("Reward3")) << scene;
    EXPECT_TRUE(Record("3").isDragable);
  };
  uncovered("Decor");
  game.Restart();
  // Without this the static fields would carry over from the run before and could hide an unlock
  // that was never stored.
  CommonManager::ResetForNewRun();
  uncovered("Decor");
  // Another mode keeps its own keys: the make-up scene's prop 7 is still covered.
  ASSERT_TRUE(Start("Makeup"));
  ASSERT_TRUE(Open(0));
  EXPECT_TRUE(Obj("Reward7").ActiveInHierarchy());
}

TEST_F(DressupManagerTest, AVideoClosedBeforeItsEndUnlocksNothing) {
  BootWithVideo();
  ASSERT_TRUE(Start("Dressup"));
  ASSERT_TRUE(Open(1));
  ASSERT_TRUE(Play(
      "tap PageDown\nwait 0.4\ntap Reward14\nwait 0.5\npress VideoOffer/Panel/Watch\nwait 1.1\nrelease\nframes 2\n"));
  // Two seconds of the video are played before it is closed, so having watched a part of it must
  // not count.
  ads->Screen().Advance(2);
  CloseVideoEarly();
  // Nothing at all may be written, not even a 0, and the cover has to go on stopping the drag
  // below.
  EXPECT_FALSE(StoredSettings::HasKey("Dress2"));
  EXPECT_TRUE(Obj("Reward14").ActiveInHierarchy());
  ASSERT_TRUE(Put(14));
  EXPECT_EQ(SpriteOf("Model/Shoes"), "dress_none");
}

// Pictures of the three scenes at 16:9, 4:3 and 20:9, for looking at them:
// SLEEPOVER_DRESSUP_SHOTS=<folder> game_tests --gtest_filter='DressupShots*'
TEST(DressupShots, ScenesAtThreeAspects) {
  const char* dir = std::getenv("SLEEPOVER_DRESSUP_SHOTS");
  // The skip leaves the test at once, so an ordinary run draws nothing and writes no files.
  if (!dir) GTEST_SKIP() << "SLEEPOVER_DRESSUP_SHOTS not set";
  struct Aspect {
    const char* name;
    int w, h;
  };
  const char* names[] = {"dressup", "makeup", "decor"};
  // The height stays at 720 and only the width changes: 1280 / 720 is 16:9, 960 / 720 is 4:3 and
  // 1600 / 720 is 20:9.
  for (const Aspect& a : {Aspect{"16x9", 1280, 720}, Aspect{"4x3", 960, 720}, Aspect{"20x9", 1600, 720}}) {
    int k = 0;
    // The scripts must stand in the same order as the names above, since k pairs them by position.
    for (const char* script : {"start Dressup\nwait 0.3\ncall @DressupManager.ShowPanel3Props 4\nwait 0.5\n",
                               "start Makeup\nwait 0.3\ncall @DressupManager.ShowPanel3Props 0\nwait 0.5\n",
                               "start Decor\nwait 0.3\ncall @DressupManager.ShowPanel3Props 1\nwait 0.5\n"}) {
      CommonManager::ResetForNewRun();
      // Every picture gets cleared static fields and an engine of its own, so nothing put on or
      // opened for one shows in the next. The renderer and the runner are declared after the
      // engine they use and are therefore destroyed before it.
      testing_support::GameEngine game;
      platform::Renderer::Options o;
      o.width = a.w;
      o.height = a.h;
      std::string error;
      auto renderer = platform::Renderer::Create(*game, o, &error);
      ASSERT_TRUE(renderer) << error;
      platform::ScriptRunner runner(*game, renderer.get());
      std::string failure;
      ASSERT_EQ(runner.RunText(script, "shots", &failure), 0) << failure;
      // Gives names such as "dressup-16x9.png". The count moves on only here, but a failed step
      // above ends the whole test, so names and scripts cannot drift apart.
      std::string shot = (std::filesystem::path(dir) / (std::string(names[k++]) + "-" + a.name + ".png")).string();
      ASSERT_TRUE(renderer->Screenshot(shot, &error)) << error;
    }
  }
}

}  // namespace
