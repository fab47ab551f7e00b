#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/CommonManager.h"
#include "game/levels/PillowDecor.h"
#include "platform/core/Log.h"
#include "platform/math/Vec3.h"
#include "platform/media/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/capture/CaptureService.h"
#include "platform/ui/Image.h"
#include "tests/support/LevelSceneTest.h"

namespace testing_support {

// The real decorating scene, headless, with the screen capture installed as the game
// installs it (pictures go to the test's own folder). Props are dropped by dragging
// them from their list to a point given relative to the pillow's centre.
class DecorateScene : public LevelSceneTest {
 protected:
  void SetUp() override { game::CommonManager::ResetForNewRun(); }
  void TearDown() override { game::CommonManager::ResetForNewRun(); }

  void InstallCapture() { platform::CaptureService::Install(*game, game.Renderer()); }
  std::filesystem::path PicturesFolder() const { return game.Dir() / "pictures" / "Sleepover"; }
  std::vector<std::filesystem::path> Pictures() const {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(PicturesFolder(), ec);
         !ec && it != std::filesystem::directory_iterator(); ++it)
      if (it->path().extension() == ".png") out.push_back(it->path());
    return out;
  }

  static std::string Start() { return "start Decorate\nwait 0.4\n"; }
  // Opens list 0 (stickers) or 1 (ornaments) with its tab.
  static std::string List(int n) {
    return std::string("tap ") + (n == 0 ? "StickersTab" : "OrnamentsTab") + "\nwait 0.35\n";
  }
  // A drag of a prop whose last move ends `offset` world units from the pillow's centre.
  static std::string DropAt(const std::string& prop, platform::Vec3 offset) {
    platform::Vec3 by = Pos("Pillow") + offset - Pos(prop);
    return "drag " + prop + " by " + std::to_string(by.x) + "," + std::to_string(by.y) + " steps 4\n";
  }

  static game::PillowDecor& Decor() { return Get<game::PillowDecor>("Decorate"); }
  static platform::SceneObject Obj(const std::string& path) { return FindUnder(path, {"Canvas", "Decorate"}); }
  template <class T>
  static T& Get(const std::string& path) {
    return ComponentOn<T>(Obj(path), path);
  }
  static bool Exists(const std::string& path) { return static_cast<bool>(Obj(path)); }
  static bool Active(const std::string& path) {
    platform::SceneObject o = Obj(path);
    EXPECT_TRUE(o) << path;
    return o && o.ActiveInHierarchy();
  }
  static std::string SpriteOf(const std::string& path) { return Get<platform::Image>(path).sprite.Name(); }
  static platform::Vec3 Pos(const std::string& path) {
    platform::SceneObject o = Obj(path);
    EXPECT_TRUE(o) << path;
    return o ? o.GetTransform().Position() : platform::Vec3{};
  }
  static std::string State(const std::string& path) { return Get<platform::Animator>(path).CurrentStateName(); }
  static int LogCount(const std::string& text) {
    auto lines = platform::Log::Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
};

}  // namespace testing_support
