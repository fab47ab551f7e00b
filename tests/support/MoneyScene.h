#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/core/CommonManager.h"
#include "game/levels/MoneyManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/support/LevelSceneTest.h"

namespace testing_support {

// The real money scene, headless. Pieces are named "Money0", "Money1", ... in the order
// they were laid out; the last one lies on top, so the steps drop them from the last.
class MoneyScene : public LevelSceneTest {
 protected:
  void SetUp() override { game::CommonManager::ResetForNewRun(); }
  void TearDown() override { game::CommonManager::ResetForNewRun(); }

  static constexpr const char* kStart = "start Money\nwait 0.4\n";
  static std::string Piece(int i) { return "Money" + std::to_string(i); }
  static std::string DropInPurse(int i) { return "drag " + Piece(i) + " to PurseMouth steps 3\n"; }
  // A drag of piece i that ends `offset` world units from where it stands now.
  static std::string DragBy(int i, platform::Vec3 offset) {
    return "drag " + Piece(i) + " by " + std::to_string(offset.x) + "," + std::to_string(offset.y) + " steps 3\n";
  }
  // Every piece into the purse, the topmost first.
  std::string DropAll() {
    std::string s;
    for (int i = Money().coinCount - 1; i >= 0; --i) s += DropInPurse(i);
    return s;
  }

  static platform::SceneObject Obj(const std::string& name) {
    platform::SceneObject o = platform::SceneObject::Find(name);
    if (!o) throw std::runtime_error("no active object " + name);
    return o;
  }
  static game::MoneyManager& Money() {
    auto* m = Obj("Money").GetComponent<game::MoneyManager>();
    if (!m) throw std::runtime_error("no MoneyManager");
    return *m;
  }
  static platform::Vec3 Pos(const std::string& name) { return Obj(name).GetTransform().Position(); }
  static std::string SpriteOf(const std::string& name) {
    return Obj(name).GetComponent<platform::Image>()->sprite.Name();
  }
  static bool Active(const std::string& name) {
    platform::SceneObject o = platform::SceneObject::Find(name);
    return o && o.ActiveInHierarchy();
  }
};

}  // namespace testing_support
