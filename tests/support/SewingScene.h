#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/core/CommonManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/LevelSceneTest.h"

namespace testing_support {

// The real sewing scene, headless, with the steps of the level as automation commands,
// so that each test plays up to the part it looks at.
class SewingScene : public LevelSceneTest {
 protected:
  void SetUp() override { game::CommonManager::ResetForNewRun(); }
  void TearDown() override { game::CommonManager::ResetForNewRun(); }

  static std::string Choose(int pattern) {
    return "start Sewing\nwait 0.35\ntap Swatch" + std::to_string(pattern) + "\nwait 2.4\n";
  }
  static std::string Cut(int side) {
    return "drag Canvas/Table/0 to CutArrow" + std::to_string(side) + " steps 2\nwait 2.05\n";
  }
  // The four cuts, then a moment for the iron to pop in.
  static std::string CutAll() { return Cut(0) + Cut(1) + Cut(2) + Cut(3) + "wait 0.2\n"; }
  static std::string Iron() { return "rub Canvas/Table/1 on Case events 205\n"; }
  static std::string Pin(int group, int index) {
    auto p = std::to_string(group) + "-" + std::to_string(index);
    return "drag " + p + " to Slot" + p + " steps 2\n";
  }
  // All eight pins, then a moment for the needle to pop in.
  static std::string PinAll() {
    std::string s;
    for (int g = 0; g < 4; ++g)
      for (int i = 0; i < 2; ++i) s += Pin(g, i);
    return s + "wait 0.2\n";
  }
  static std::string Stitch(int side) {
    return "drag Canvas/Table/2 to StitchArrow" + std::to_string(side) + " steps 2\nwait 2.05\n";
  }
  // Stuffing is heaped: the last drawn lies on top, so it is taken first.
  static std::string Stuff(int piece) {
    return "drag Canvas/FillPanel/Basket/Stuffing/" + std::to_string(piece) + " to Case steps 2\n";
  }
  static std::string StuffAll() {
    std::string s;
    for (int k = 8; k >= 0; --k) s += Stuff(k);
    return s + "wait 1.1\n";
  }
  static std::string UpToStitching(int pattern = 1) { return Choose(pattern) + CutAll() + Iron() + PinAll(); }

  // Active or not, by name or by the end of its path ("Table/0").
  static platform::SceneObject Obj(const std::string& path) {
    platform::SceneObject o = FindUnder(path, {"Canvas", "Sewing", "SoundPlayer"});
    EXPECT_TRUE(o) << path;
    return o;
  }
  template <class T>
  static T& Get(const std::string& path) {
    return ComponentOn<T>(Obj(path), path);
  }
  static std::string SpriteOf(const std::string& path) { return Get<platform::Image>(path).sprite.Name(); }
  static platform::Vec3 Pos(const std::string& path) { return Obj(path).GetTransform().Position(); }
  static platform::Vec3 LocalPos(const std::string& path) { return Obj(path).GetTransform().LocalPosition(); }
  static platform::Vec3 Scale(const std::string& path) { return Obj(path).GetTransform().LocalScale(); }
  static bool Active(const std::string& path) { return Obj(path).ActiveInHierarchy(); }
  static float GroupAlpha(const std::string& path) { return Get<platform::CanvasGroup>(path).alpha; }
};

}  // namespace testing_support
