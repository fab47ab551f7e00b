// A dragged tool or piece of the real sewing scene shows that it is lifted: a soft shadow
// beneath it while it is held, and the scale the level gave it stays as it is.
#include "game/core/LiftShadow.h"

#include <cstdlib>
#include <string>

#include "platform/input/EventSystem.h"
#include "platform/render/Camera.h"
#include "tests/support/SewingScene.h"

using namespace game;

namespace {

// The helpers feed raw pointer events instead of a drag script, because the tests must look at the
// scene while the tool is still held.
class LiftShadowTest : public testing_support::SewingScene {
 protected:
  // Window pixels of an object's centre.
  static platform::RawPointer At(platform::RawPointer::Phase phase, const std::string& path, float dx = 0) {
    platform::Camera* cam = platform::Camera::Main();
    const platform::Vec3 s = cam->WorldToScreenPoint(Pos(path));
    // Screen points count y from the bottom and pointer events from the top, hence the flip: in a
    // 720 high window, y 500 becomes 220.
    return {phase, s.x + dx, cam->ScreenHeight() - s.y, true, 1};
  }
  // Press, begin of the drag and a move of 40 pixels are queued in that order, then two frames let
  // them take effect. The pointer stays down until Let is called.
  void Hold(const std::string& path) {
    auto& events = platform::EventSystem::Of(*game);
    events.Queue(At(platform::RawPointer::Phase::Down, path));
    events.QueueBeginDrag();
    events.Queue(At(platform::RawPointer::Phase::Move, path, 40));
    game->RunFrames(2);
  }
  void Let(const std::string& path) {
    platform::EventSystem::Of(*game).Queue(At(platform::RawPointer::Phase::Up, path));
    game->RunFrames(2);
  }
};

TEST_F(LiftShadowTest, AHeldToolCastsAShadowJustBeneathItAndKeepsItsOwnScale) {
  ASSERT_TRUE(Play(Choose(1) + "wait 1.2\n"));  // the scissors have popped in
  // Read before the press, as the value the held tool is compared with.
  const platform::Vec3 scale = Scale("Canvas/Table/0");
  Hold("Canvas/Table/0");
  ASSERT_TRUE(Get<LiftShadow>("Canvas/Table/0").isLifted);
  platform::SceneObject tool = Obj("Canvas/Table/0"), shadow = Obj("Canvas/Table/0Shadow");
  ASSERT_TRUE(shadow);
  EXPECT_TRUE(shadow.ActiveInHierarchy());
  // Siblings are drawn in order, so the index just below the tool's puts the shadow under the tool
  // but over everything earlier.
  EXPECT_EQ(shadow.SiblingIndex(), tool.SiblingIndex() - 1) << "drawn just before the tool";
  EXPECT_EQ(shadow.GetTransform().LocalScale(), tool.GetTransform().LocalScale());
  EXPECT_LT(shadow.GetTransform().LocalPosition().y, tool.GetTransform().LocalPosition().y) << "beneath it";
  EXPECT_EQ(Scale("Canvas/Table/0"), scale) << "the level's scale is left alone";
  // Optional: with this variable set to a file path, a picture of the held tool is saved for a
  // look by eye.
  if (const char* shot = std::getenv("SLEEPOVER_LIFT_SHOT")) {
    std::string error;
    EXPECT_TRUE(game.Renderer().Screenshot(shot, &error)) << error;
  }

  Let("Canvas/Table/0");
  EXPECT_FALSE(shadow.ActiveInHierarchy());
  EXPECT_FALSE(Get<LiftShadow>("Canvas/Table/0").isLifted);
}

// Holding a piece brings up PinRunner, and the shadow belongs to that object: its name is the
// runner's plus "Shadow", as with the scissors.
TEST_F(LiftShadowTest, ThePieceRunnerCastsItsShadowWhileItFollowsTheFinger) {
  ASSERT_TRUE(Play(Choose(0) + CutAll() + Iron()));
  Hold("0-0");
  EXPECT_TRUE(Active("PinRunner"));
  EXPECT_TRUE(Active("PinRunnerShadow"));
  Let("0-0");
  EXPECT_FALSE(platform::SceneObject::Find("PinRunnerShadow"));
}

}  // namespace
