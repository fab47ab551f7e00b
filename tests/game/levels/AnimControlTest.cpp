// The relay between a character's pop-up animation and the fight controller, in a
// small scene of two characters whose clip carries the three events.
#include "game/levels/AnimControl.h"

#include <string>

#include <gtest/gtest.h>

#include "game/RegisterGameTypes.h"
#include "game/levels/FightManager.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/media/Tweens.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/TestEngine.h"

using namespace game;
using platform::SceneObject;

namespace {

// Up at 0.1 s, throws at 0.5 s, down at 1.0 s.
constexpr const char* kScene = R"({ "objects": [
  { "id": "fm", "name": "Fight", "components": [ { "type": "FightManager",
      "endPos": {"ref": "end"},
      "charBtns": [ {"ref": "btn0"}, {"ref": "btn1"} ],
      "charPillowes": [ {"ref": "p0"}, {"ref": "p1"} ],
      "charPillowPos": [ {"ref": "rest0"}, {"ref": "rest1"} ],
      "charACs": [ {"ref": "c0"}, {"ref": "c1"} ] } ] },
  { "id": "end", "name": "End", "position": [0, -4] },
  { "id": "rest0", "name": "Rest0", "position": [-3, 1] },
  { "id": "rest1", "name": "Rest1", "position": [3, 1] },
  { "id": "p0", "name": "Pillow0", "active": false, "position": [-3, 1], "scale": [0, 0, 0] },
  { "id": "p1", "name": "Pillow1", "active": false, "position": [3, 1], "scale": [0, 0, 0] },
  %CHARS%
  { "id": "btn0", "name": "Btn0", "components": [ {"type": "CanvasGroup", "interactable": false, "blocksRaycasts": false} ] },
  { "id": "btn1", "name": "Btn1", "components": [ {"type": "CanvasGroup", "interactable": false, "blocksRaycasts": false} ] }
] })";

// Builds the JSON of one character. The animator starts disabled, so none of the three events
// fires until PopUp enables it. The relay text is pasted in right behind the animator, inside the
// components list, and the object ends with a comma because the buttons follow it in kScene.
std::string Character(int n, const std::string& relay) {
  const std::string s = std::to_string(n);
  return R"({ "id": "c)" + s + R"(", "name": "Char)" + s + R"(", "components": [
    { "type": "Animator", "enabled": false, "states": [ {"name": "Idle", "clip": "idle"}, {"name": "CharAnimY", "clip": "pop"} ],
      "clips": [ { "name": "idle", "length": 0.1 },
                 { "name": "pop", "length": 1.0,
                   "tracks": [ {"property": "position", "keys": [[0, [0, -2]], [0.3, [0, 0]], [0.8, [0, 0]], [1.0, [0, -2]]]} ],
                   "events": [ {"time": 0.1, "op": "AnimStart"}, {"time": 0.5, "op": "PillowAnimStart"},
                               {"time": 1.0, "op": "AnimEnd"} ] } ] })" +
         relay + R"( ] },)";
}

class AnimControlTest : public ::testing::Test {
 protected:
  // Fills the two characters into the scene text and loads it. The game types are registered
  // before loading so that the scene can name them, and one step is run so the components have
  // started before a test touches them. The 7 is the length of "%CHARS%".
  void Load(const std::string& relay0, const std::string& relay1) {
    game::RegisterGameTypes();
    std::string scene = kScene;
    scene.replace(scene.find("%CHARS%"), 7, Character(0, relay0) + Character(1, relay1));
    engine.WriteScene("Relay", scene);
    ASSERT_TRUE(engine->Scenes().LoadNow("Relay"));
    engine->Step();
    fight = SceneObject::Find("Fight").GetComponent<FightManager>();
    // The pointer belongs to the loaded scene and is good only as long as that scene is.
    ASSERT_NE(fight, nullptr);
  }
  static platform::Animator& Anim(int n) {
    return *SceneObject::Find("Char" + std::to_string(n)).GetComponent<platform::Animator>();
  }
  // Both flags have to be set; a button with just one of them counts as not touchable.
  static bool Touchable(int n) {
    auto* g = SceneObject::Find("Btn" + std::to_string(n)).GetComponent<platform::CanvasGroup>();
    return g->interactable && g->blocksRaycasts;
  }
  // Enabling comes first because the animator is authored disabled and its events come from the
  // running clip.
  void PopUp(int n) {
    Anim(n).SetEnabled(true);
    Anim(n).Play("CharAnimY");
  }
  // The controller's reference, so that hidden pillows are found too.
  SceneObject Pillow(int n) const { return fight->charPillowes[static_cast<std::size_t>(n)]; }
  // The leading comma joins the relay to the animator before it in the components list, so a relay
  // written by hand needs one too.
  static std::string Relay(int id) {
    return R"(, { "type": "AnimControl", "fightMngr": {"ref": "fm"}, "myID": )" + std::to_string(id) + " }";
  }

  testing_support::TestEngine engine;
  FightManager* fight = nullptr;
};

TEST_F(AnimControlTest, EachEventReachesTheControllerWithTheCharactersOwnNumber) {
  Load(Relay(0), Relay(1));
  fight->isCharHit[1] = true;  // left over from an earlier pop-up
  PopUp(1);
  // Past AnimStart at 0.1 s and well before the throw at 0.5 s.
  engine->RunSeconds(0.2);
  EXPECT_TRUE(fight->isMoving[1]);
  EXPECT_FALSE(fight->isCharHit[1]);
  EXPECT_TRUE(Touchable(1));
  // Character 0 has a working relay of its own but was not popped up, so a mixed-up number would
  // show here.
  EXPECT_FALSE(fight->isMoving[0]);
  EXPECT_FALSE(Touchable(0));

  const auto mark = platform::Log::Mark();
  // 0.2 s + 0.35 s = 0.55 s, shortly after the throw, so the pillow is still in flight.
  engine->RunSeconds(0.35);  // past the throw
  SceneObject pillow = Pillow(1);
  ASSERT_TRUE(pillow);
  EXPECT_TRUE(pillow.ActiveSelf());
  EXPECT_TRUE(platform::Tweens::IsTweening(pillow));
  EXPECT_FALSE(Pillow(0).ActiveSelf());
  auto lines = platform::Log::LinesSince(mark);
  // The throw logs the character's number and then a vector. Further lines may follow, so only the
  // first two are fixed.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1], "(0.0, 0.0, 0.0)");

  // 1.15 s in all, past AnimEnd at 1.0 s. That event must clear isMoving, switch the animator off
  // and take the button away again.
  engine->RunSeconds(0.6);  // down again
  EXPECT_FALSE(fight->isMoving[1]);
  EXPECT_FALSE(Anim(1).IsEnabled());
  EXPECT_FALSE(Touchable(1));
  // The pillow landed and went back to rest, hidden and shrunk.
  EXPECT_FALSE(pillow.ActiveSelf());
  // The position of Rest1, so the pillow is ready for another throw.
  EXPECT_EQ(pillow.GetTransform().Position(), (platform::Vec3{3, 1, 0}));
  EXPECT_EQ(pillow.GetTransform().LocalScale(), (platform::Vec3{0, 0, 0}));
}

TEST_F(AnimControlTest, ARelayWithoutItsControllerOrWithAnUnknownNumberChangesNothing) {
  // The two ways a relay can fail: character 0 names no controller, and character 1 has one but
  // passes 7 where the scene has two characters.
  Load(R"(, { "type": "AnimControl" })", Relay(7));
  for (int n : {0, 1}) PopUp(n);
  // Long enough for the three events of the clip, the last at 1.0 s, so none of them may do harm.
  engine->RunSeconds(1.2);
  for (std::size_t n : {0u, 1u}) {
    EXPECT_FALSE(fight->isMoving[n]);
    EXPECT_FALSE(fight->isCharHit[n]);
  }
  EXPECT_FALSE(Touchable(0));
  EXPECT_FALSE(Touchable(1));
  EXPECT_FALSE(Pillow(0).ActiveSelf());
  EXPECT_FALSE(Pillow(1).ActiveSelf());
  // The message proves that the bad number did reach the controller and was turned down there,
  // before any list was indexed with it.
  EXPECT_TRUE(platform::Log::Contains("FightManager.AnimStart: no character 7 (the scene has 2)"));
}

}  // namespace
