/*
 * Runs animators frame by frame in a test engine and checks the poses they give to objects and the
 * events they fire. Clips are written as JSON files first, then an animator with its states is
 * added, and the engine steps by chosen times. Events call operations by name on Probe or Freezer,
 * and Calls filters Probe's journal so that their order and number can be compared. The first step
 * after an animator is added or Play is called shows the start pose without moving time on, and
 * the frame counts allow for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using platform::Animator;
using platform::AnimatorState;
using platform::SceneObject;
using platform::Vec3;
using testing_support::Probe;

namespace {

// Disables the animator of its object, as a relay for an "animation ended" event does.
class Freezer : public platform::Component {
 public:
  // Events find their operation by name, so Freeze has to be listed here for a clip's "op" to
  // reach it.
  static void Reflect(platform::TypeBuilder<Freezer>& t) { t.Op("Freeze", &Freezer::Freeze); }
  void Freeze() { GetComponent<Animator>()->SetEnabled(false); }
};

// Fills the fields by position, so the order here has to match the declaration of AnimatorState.
AnimatorState State(std::string name, std::string clip, bool loop = false, std::string next = {}) {
  return {std::move(name), std::move(clip), loop, std::move(next), 1};
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    platform::TypeRegistry::Global().Register<Freezer>();
    // The journal belongs to the class and not to one probe, so entries of an earlier test would
    // otherwise show up in Calls.
    Probe::Journal().clear();
    engine->Assets().AddSprite("eye_open", 40, 20);
    engine->Assets().AddSprite("eye_shut", 40, 4);
    // slide gives no length and ends with its last key, so the lid moves 10 units in one second.
    // The events of tick add 1, 2 and 3, so the number tells which of them fired.
    WriteClip("slide", R"({"tracks": [{"path": "Lid", "property": "position", "keys": [[0, [0, 0]], [1, [10, 0]]]}],
                           "events": [{"time": 0.75, "op": "Ping"}]})");
    WriteClip("tick", R"({"length": 1, "events": [{"time": 0.2, "op": "Add", "arg": 1},
        {"time": 0.4, "op": "Add", "arg": 2}, {"time": 0.6, "op": "Add", "arg": 3}]})");
    box = SceneObject::Create("Box");
    lid = SceneObject::Create("Lid", box);
    // The slide track has no z, and the 3 makes a change to it visible.
    lid.GetTransform().SetLocalPosition({0, 0, 3});
    probe = box.AddComponent<Probe>();
    probe->label = "box";
  }
  void WriteClip(const std::string& name, const std::string& json) {
    std::filesystem::create_directories(engine.Dir() / "animations");
    std::ofstream(engine.Dir() / "animations" / (name + ".json")) << json;
  }
  // Adds an animator with these states while its object is off, as a scene file does.
  Animator* AddAnimator(const SceneObject& o, std::vector<AnimatorState> states, std::string defaultState = {}) {
    // Switching the object on enables the animator and starts its state, so states and
    // defaultState must be in place by then. With an empty defaultState the first state plays.
    o.SetActive(false);
    auto* a = o.AddComponent<Animator>();
    a->states = std::move(states);
    a->defaultState = std::move(defaultState);
    o.SetActive(true);
    return a;
  }
  // Keeps the entries for Add and Ping and drops whatever else the journal holds, which would
  // upset the exact comparisons.
  static std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (const auto& e : Probe::Journal())
      if (e.find(":Add") != std::string::npos || e.find(":Ping") != std::string::npos) out.push_back(e);
    return out;
  }
  float LidX() const { return lid.GetTransform().LocalPosition().x; }

  testing_support::TestEngine engine;
  SceneObject box, lid;
  Probe* probe = nullptr;
};

TEST_F(AnimatorTest, DefaultStatePlaysOnEnableAndMovesAChildInGameTime) {
  // Open is second in the list, so it is defaultState that picks it.
  auto* a = AddAnimator(box, {State("Idle", "tick", true), State("Open", "slide", false)}, "Open");
  EXPECT_EQ(a->CurrentStateName(), "Open");
  engine->Step();  // first pose
  EXPECT_EQ(LidX(), 0);
  // 30 frames at 60 a second are 0.5 s, half of the 10 units.
  engine->RunFrames(30);
  EXPECT_NEAR(LidX(), 5, 1e-4);
  EXPECT_EQ(lid.GetTransform().LocalPosition().z, 3);  // an [x, y] track leaves z alone
  EXPECT_NEAR(a->NormalizedTime(), 0.5f, 1e-5);
  EXPECT_TRUE(a->IsPlaying());
  // 70 frames in all run past the end at 1 s. The state keeps its name although nothing plays any
  // more.
  engine->RunFrames(40);
  EXPECT_EQ(LidX(), 10);  // a clip that does not loop stops on its last pose
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_EQ(a->CurrentStateName(), "Open");
  EXPECT_EQ(Calls(), std::vector<std::string>{"box:Ping"});
}

TEST_F(AnimatorTest, EventsFireInOrderOncePerPassAlsoWhenALongFrameJumpsOverThem) {
  auto* a = AddAnimator(box, {State("Tick", "tick", true)});
  engine->Step();
  engine->Step(0.5);  // over 0.2 and 0.4 at once
  EXPECT_EQ(Calls(), (std::vector<std::string>{"box:Add 1", "box:Add 2"}));
  engine->Step(0.7);  // to 1.2: 0.6, then the next loop's 0.2
  EXPECT_EQ(Calls(), (std::vector<std::string>{"box:Add 1", "box:Add 2", "box:Add 3", "box:Add 1"}));
  // From 0.2 to 2.2: the rest of this pass (2, 3), a whole pass (1, 2, 3) and the next event at
  // 0.2 (1). The event at 0.2 on which the last step ended must not fire again.
  engine->Step(2.0);  // two whole loops more: every event twice, in order
  auto calls = Calls();
  ASSERT_EQ(calls.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 4, calls.end()),
            (std::vector<std::string>{"box:Add 2", "box:Add 3", "box:Add 1", "box:Add 2", "box:Add 3", "box:Add 1"}));
  EXPECT_NEAR(a->Time(), 0.2, 1e-6);
}

TEST_F(AnimatorTest, EventArgumentsReachTheOperation) {
  WriteClip("args", R"({"events": [{"time": 0, "op": "Add", "arg": 4}, {"time": 0.1, "op": "SetLabel", "arg": "lid"},
                                   {"time": 0.1, "op": "Add", "arg": 2.9}]})");
  AddAnimator(box, {State("Args", "args")});
  engine->Step();  // an event at the start fires with the first pose
  EXPECT_EQ(probe->count, 4);
  // 6 frames reach 0.1 s, where both events are due. The 2.9 is cut to 2 for Add, so the count is
  // 4 + 2 = 6.
  engine->RunFrames(6);
  EXPECT_EQ(probe->label, "lid");
  EXPECT_EQ(probe->count, 6);
}

TEST_F(AnimatorTest, DisablingFreezesWhereItStandsAndEnablingResumes) {
  auto* a = AddAnimator(box, {State("Open", "slide")});
  // One frame for the first pose and 30 for 0.5 s.
  engine->RunFrames(31);
  EXPECT_NEAR(LidX(), 5, 1e-4);
  a->SetEnabled(false);
  engine->RunFrames(60);
  EXPECT_NEAR(LidX(), 5, 1e-4);
  EXPECT_TRUE(Calls().empty());
  a->SetEnabled(true);
  EXPECT_EQ(a->CurrentStateName(), "Open");  // resumes rather than starting over
  // 15 frames add 0.25 s, as resuming needs no extra frame for a first pose. Time reaches 0.75,
  // where the Ping is due.
  engine->RunFrames(15);
  EXPECT_NEAR(LidX(), 7.5f, 1e-4);
  EXPECT_EQ(Calls(), std::vector<std::string>{"box:Ping"});

  box.SetActive(false);  // switching the object off freezes it too
  engine->RunFrames(10);
  box.SetActive(true);
  // 6 frames lead from 0.75 to 0.85, so the 10 frames spent switched off did not count.
  engine->RunFrames(6);
  EXPECT_NEAR(LidX(), 8.5f, 1e-4);
}

TEST_F(AnimatorTest, AnEventThatDisablesTheAnimatorFreezesItAtTheEventsTime) {
  WriteClip("popup", R"({"tracks": [{"property": "scale", "keys": [[0, [0, 0, 0]], [1, [1, 1, 1]]]}],
                         "events": [{"time": 0.5, "op": "Freeze"}, {"time": 0.5, "op": "Ping"},
                                    {"time": 0.9, "op": "Ping"}]})");
  box.AddComponent<Freezer>();
  auto* a = AddAnimator(box, {State("Up", "popup")});
  engine->Step();
  // The step would reach 0.8, but Freeze disables the animator at 0.5, in the middle of it. The
  // scale stays at the value for 0.5, and the Ping at the same time has to wait.
  engine->Step(0.8);
  EXPECT_FALSE(a->IsEnabled());
  EXPECT_EQ(box.GetTransform().LocalScale().x, 0.5f);
  EXPECT_TRUE(Calls().empty());
  a->SetEnabled(true);
  // 0.5 + 0.45 = 0.95 takes in the waiting Ping and the one at 0.9. Freeze is not called again; it
  // would stop the animator before either Ping.
  engine->Step(0.45);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"box:Ping", "box:Ping"}));  // the rest of the pass, once each
}

TEST_F(AnimatorTest, PlayFromANormalizedTimeSkipsTheEventsBeforeIt) {
  auto* a = AddAnimator(box, {State("Tick", "tick", true)});
  engine->Step();
  Probe::Journal().clear();
  // Half of a clip of 1 s is 0.5 s, past the events at 0.2 and 0.4.
  a->Play("Tick", 0, 0.5f);
  engine->Step();
  EXPECT_TRUE(Calls().empty());
  // From 0.5 to 0.65, over the event at 0.6. The normalized time below also shows that the step
  // before used up no time.
  engine->Step(0.15);
  EXPECT_EQ(Calls(), std::vector<std::string>{"box:Add 3"});
  EXPECT_NEAR(a->NormalizedTime(), 0.65f, 1e-5);
}

TEST_F(AnimatorTest, AnUnknownStateLogsOneLineAndChangesNothing) {
  auto* a = AddAnimator(box, {State("Open", "slide")});
  engine->RunFrames(11);
  double before = a->Time();
  // Taken right before Play, so that the lines counted below are its own.
  auto mark = platform::Log::Mark();
  a->Play("Nope");
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Animator on 'Box': no state 'Nope'; Play ignored");
  EXPECT_EQ(a->CurrentStateName(), "Open");
  EXPECT_EQ(a->Time(), before);
  // The ignored Play must also leave the animator running.
  engine->Step();
  EXPECT_GT(a->Time(), before);
}

TEST_F(AnimatorTest, AStateWhoseClipIsMissingOrFaultyIsReportedAndNotPlayed) {
  WriteClip("broken", R"({"tracks": [{"property": "wobble", "keys": [[0, 1]]}]})");
  auto* a = AddAnimator(box, {State("Open", "slide"), State("Gone", "no_such_clip"), State("Bad", "broken")});
  // Taken after AddAnimator, so just the two Play calls count. Open stays current, because a state
  // whose clip cannot be loaded does not replace it.
  auto mark = platform::Log::Mark();
  a->Play("Gone");
  a->Play("Bad");
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("state 'Gone' cannot play: clip 'no_such_clip'"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("no such file"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("broken.json): tracks[0]: unknown property 'wobble'"), std::string::npos) << lines[1];
  EXPECT_EQ(a->CurrentStateName(), "Open");
}

TEST_F(AnimatorTest, AClipThatEndsHandsOverToTheNextState) {
  WriteClip("rest", R"({"length": 1, "tracks": [{"path": "Lid", "property": "position", "keys": [[0, [20, 0]]]}],
                        "events": [{"time": 0, "op": "Add", "arg": 1}]})");
  AnimatorState in = State("In", "slide", false, "Idle");
  auto* a = AddAnimator(box, {in, State("Idle", "rest", true)});
  engine->Step();
  // slide ends at 1 s and leaves 0.25 s of the same step to Idle. Ping fires on the way at 0.75,
  // then Idle's event at 0 as it starts.
  engine->Step(1.25);
  EXPECT_EQ(a->CurrentStateName(), "Idle");
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_NEAR(a->Time(), 0.25, 1e-6);  // the rest of the frame went to the next state
  // rest has a single key, so its pose is the same at any time.
  EXPECT_EQ(LidX(), 20);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"box:Ping", "box:Add 1"}));
}

TEST_F(AnimatorTest, TracksDriveScaleRotationAlphaSpriteAndActive) {
  WriteClip("all", R"({"length": 1, "tracks": [
      {"property": "scale", "keys": [[0, [1, 1, 1]], [1, [2, 3, 1]]]},
      {"property": "rotation", "keys": [[0, 0], [1, 180]]},
      {"path": "Group", "property": "alpha", "keys": [[0, 1], [1, 0]]},
      {"path": "Group/Picture", "property": "alpha", "keys": [[0, 0], [1, 1]]},
      {"path": "Group/Picture", "property": "sprite", "keys": [[0, "eye_open"], [0.5, "eye_shut"]]},
      {"path": "Body", "property": "sprite", "keys": [[0, "eye_shut"], [0.5, "eye_open"]]},
      {"path": "Body", "property": "alpha", "keys": [[0, 0.5]]},
      {"path": "Spark", "property": "active", "keys": [[0, false], [0.5, true]]}]})");
  // Paths are looked up below Box, so "Group/Picture" is the Picture inside Group. An alpha track
  // drives a CanvasGroup, an Image or a SpriteRenderer, and the objects here carry one of each.
  SceneObject group = SceneObject::Create("Group", box);
  auto* cg = group.AddComponent<platform::CanvasGroup>();
  SceneObject picture = SceneObject::Create("Picture", group);
  auto* image = picture.AddComponent<platform::Image>();
  SceneObject body = SceneObject::Create("Body", box);
  auto* sr = body.AddComponent<platform::SpriteRenderer>();
  SceneObject spark = SceneObject::Create("Spark", box);
  AddAnimator(box, {State("All", "all")});
  engine->Step();
  // A quarter of the way: scale x is 1 + 0.25 * 1 = 1.25, y is 1 + 0.25 * 2 = 1.5, and the
  // rotation is 180 / 4 = 45. Sprite and active tracks do not blend and hold their first key until
  // 0.5.
  engine->Step(0.25);
  EXPECT_EQ(box.GetTransform().LocalScale(), Vec3(1.25f, 1.5f, 1));
  EXPECT_EQ(box.GetTransform().LocalEulerAngles(), Vec3(0, 0, 45));
  EXPECT_FLOAT_EQ(cg->alpha, 0.75f);
  EXPECT_FLOAT_EQ(image->color.a, 0.25f);
  EXPECT_EQ(image->sprite.Name(), "eye_open");
  EXPECT_EQ(sr->sprite.Name(), "eye_shut");
  EXPECT_FLOAT_EQ(sr->color.a, 0.5f);
  EXPECT_FALSE(spark.ActiveSelf());
  // At 0.75 the sprite and active tracks are past their keys at 0.5. Spark was inactive until
  // then, so the animator has to reach inactive objects as well.
  engine->Step(0.5);
  EXPECT_EQ(image->sprite.Name(), "eye_shut");
  EXPECT_EQ(sr->sprite.Name(), "eye_open");
  EXPECT_TRUE(spark.ActiveSelf());
  EXPECT_FLOAT_EQ(cg->alpha, 0.25f);
}

TEST_F(AnimatorTest, ATrackWhoseObjectIsMissingIsReportedOnce) {
  WriteClip("ghost", R"({"tracks": [{"path": "Nobody", "property": "position", "keys": [[0, [1, 1]], [1, [2, 2]]]},
                                    {"path": "Lid", "property": "alpha", "keys": [[0, 1]]}]})");
  // Taken before AddAnimator, so that reports made while the animator starts count too.
  auto mark = platform::Log::Mark();
  AddAnimator(box, {State("Ghost", "ghost", true)});
  // 120 frames take the looping clip through about two passes, so two lines mean one report per
  // track and not one per frame or pass.
  engine->RunFrames(120);
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Animator on 'Box': clip 'ghost' animates 'Nobody', which is not below it");
  EXPECT_NE(lines[1].find("'Box/Lid' has no CanvasGroup, Image or SpriteRenderer"), std::string::npos) << lines[1];
}

TEST_F(AnimatorTest, SceneFilesSetStatesInlineClipsAndTheDefaultState) {
  engine.WriteScene("Eyes", R"({ "objects": [
    { "id": "eye", "name": "Eye", "components": [
      { "type": "Image", "sprite": "eye_open" },
      { "type": "Animator", "defaultState": "EyeBlink",
        "states": [ {"name": "EyeClose", "clip": "slide"},
                    {"name": "EyeBlink", "clip": "blink", "loop": true} ],
        "clips": [ {"name": "blink", "length": 1,
                    "tracks": [{"property": "sprite", "keys": [[0, "eye_open"], [0.9, "eye_shut"]]}]} ] } ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Eyes"));
  SceneObject eye = SceneObject::Find("Eye");
  auto* a = eye.GetComponent<Animator>();
  ASSERT_NE(a, nullptr);
  // EyeClose comes first in the list, so this is the effect of defaultState.
  EXPECT_EQ(a->CurrentStateName(), "EyeBlink");
  // The current state can also be read through reflection, as a field that writes the state's name
  // to JSON.
  const auto* field = a->Type().FindField("currentState");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->write(*a), platform::Json("EyeBlink"));
  // 0.95 is past the key at 0.9. Another 0.1 leads to 1.05, which is 0.05 into the next loop,
  // where the eye is open again.
  engine->RunSeconds(0.95);
  EXPECT_EQ(eye.GetComponent<platform::Image>()->sprite.Name(), "eye_shut");
  engine->RunSeconds(0.1);
  EXPECT_EQ(eye.GetComponent<platform::Image>()->sprite.Name(), "eye_open");

  SceneObject copy = SceneObject::Instantiate(eye);  // states and inline clips are copied
  auto* b = copy.GetComponent<Animator>();
  EXPECT_EQ(b->CurrentStateName(), "EyeBlink");
  ASSERT_EQ(b->clips.size(), 1u);
  // Looks into the copied clip as far as a sprite, to show that the sprites go along with the
  // copy.
  EXPECT_EQ(b->clips[0].Tracks()[0].sprites[1].Name(), "eye_shut");
}

TEST_F(AnimatorTest, AFaultyStateInASceneFileStopsTheLoad) {
  engine.WriteScene("Bad", R"({ "objects": [ { "name": "A", "components": [
      { "type": "Animator", "states": [ {"name": "X", "clip": "tick", "looping": true} ] } ] } ] })");
  auto mark = platform::Log::Mark();
  // The known key is "loop". An unknown one is not passed over but fails the whole load, and the
  // log names the field and the index of the state.
  EXPECT_FALSE(engine->Scenes().LoadNow("Bad"));
  bool named = false;
  for (const auto& l : platform::Log::LinesSince(mark))
    named = named || l.find("field 'states': [0]: unknown key 'looping' in a state") != std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
