#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "game/core/CommonManager.h"
#include "game/levels/ShampControl.h"
#include "platform/input/EventSystem.h"
#include "platform/input/RawPointer.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/support/LevelSceneTest.h"

namespace testing_support {

// The real shampoo scene, headless. Whole steps run as automation commands; a finger
// can also be held down on a tool and moved by hand, to look at the scene mid-drag.
// Tools are named "1" (shower) to "4" (the towel for the head).
class ShampooScene : public LevelSceneTest {
 protected:
  void SetUp() override { game::CommonManager::ResetForNewRun(); }
  void TearDown() override { game::CommonManager::ResetForNewRun(); }

  static std::string Start(int character = 3) {
    game::CommonManager::curCharacter = character;
    return "start Shampoo\nwait 0.4\n";
  }
  // `events` drag events of a tool, all within reach of the face; released after.
  static std::string Work(int toolName, int events) {
    return "rub " + std::to_string(toolName) + " on Face events " + std::to_string(events - 1) + "\n";
  }
  static std::string Shower() { return Work(1, 201); }
  // One stroke of the shampoo that ends with its working point on the bubble.
  std::string FoamBubble(int i, int steps = 6) const {
    platform::Vec3 by = Pos("Bubble" + std::to_string(i)) - Pos("Hit");
    char line[96];
    std::snprintf(line, sizeof line, "drag 2 by %.5f,%.5f steps %d\n", by.x, by.y, steps);
    return line;
  }
  // Every bubble once, then the time for the last one to grow.
  std::string FoamAll() const {
    std::string s;
    for (int i = 0; i < 6; ++i) s += FoamBubble(i);
    return s + "wait 0.6\n";
  }
  // Plays the level up to the start of a step (the scene must not have started yet).
  bool UpToFoam(int character = 3) { return Play(Start(character) + Shower()); }
  bool UpToRinse(int character = 3) { return UpToFoam(character) && Play(FoamAll() + Work(2, 1)); }
  bool UpToTowel() { return UpToRinse() && Play(Shower()); }
  bool UpToHeadTowel() { return UpToTowel() && Play(Work(3, 201)); }

  // A finger held on a tool: down, begin drag; moves; up.
  void Press(const std::string& tool) {
    At(platform::RawPointer::Phase::Down, Pos(tool));
    platform::EventSystem::Of(*game).QueueBeginDrag();
    game->Step();
  }
  // n drag events on small circles around a world point (each one a real move).
  void MoveAround(const platform::Vec3& centre, int n = 1, float radius = 0.1f) {
    for (int i = 0; i < n; ++i) {
      float a = static_cast<float>(i) * 2.4f;
      At(platform::RawPointer::Phase::Move, centre + platform::Vec3{std::cos(a) * radius, std::sin(a) * radius, 0});
    }
  }
  void MoveTo(const platform::Vec3& world) { At(platform::RawPointer::Phase::Move, world); }
  void Release() { At(platform::RawPointer::Phase::Up, last_); }

  static game::ShampControl& Control() { return Get<game::ShampControl>("Shampoo"); }
  static platform::SceneObject Obj(const std::string& path) {
    platform::SceneObject o = FindUnder(path, {"Canvas", "SoundPlayer"});
    EXPECT_TRUE(o) << path;
    return o;
  }
  template <class T>
  static T& Get(const std::string& path) {
    return ComponentOn<T>(Obj(path), path);
  }
  static std::string SpriteOf(const std::string& path) { return Get<platform::Image>(path).sprite.Name(); }
  static platform::Vec3 Pos(const std::string& path) { return Obj(path).GetTransform().Position(); }
  static platform::Vec3 Scale(const std::string& path) { return Obj(path).GetTransform().LocalScale(); }
  static bool Active(const std::string& path) { return Obj(path).ActiveInHierarchy(); }
  static float Alpha(const std::string& path) { return Get<platform::CanvasGroup>(path).alpha; }
  static bool Draggable(const std::string& tool) {
    auto& g = Get<platform::CanvasGroup>(tool);
    return g.interactable && g.blocksRaycasts;
  }
  static float FaceDistance(const std::string& path) { return platform::Vec3::Distance(Pos(path), Pos("Face")); }


 private:
  void At(platform::RawPointer::Phase phase, const platform::Vec3& world) {
    platform::Camera* cam = platform::Camera::Main();
    ASSERT_TRUE(cam);
    platform::Vec3 s = cam->WorldToScreenPoint(world);
    platform::EventSystem::Of(*game).Queue({phase, s.x, 720 - s.y, true, 1});
    game->Step();
    last_ = world;
  }
  platform::Vec3 last_;
};

}  // namespace testing_support
