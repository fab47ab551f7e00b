#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "platform/scene/SceneObject.h"
#include "tests/support/GameEngine.h"

namespace testing_support {

// What the scene-level tests of every level share: the real game headless, scripts that
// fail the test with the runner's message, and finding objects active or not.
class LevelSceneTest : public ::testing::Test {
 protected:
  // Runs commands; a failing one fails the test with the runner's message.
  bool Play(const std::string& script) {
    std::string failure;
    bool ok = game.Run(script, &failure) == 0;
    EXPECT_TRUE(ok) << failure;
    return ok;
  }

  // Below `from`, active or not, the object whose path is `path` or ends in "/path".
  static platform::SceneObject Search(const platform::SceneObject& from, const std::string& path) {
    if (!from) return {};
    const std::string full = from.Path();
    if (full == path || (full.size() > path.size() && full.compare(full.size() - path.size(), path.size(), path) == 0 &&
                         full[full.size() - path.size() - 1] == '/'))
      return from;
    for (const auto& child : from.Children())
      if (auto found = Search(child, path)) return found;
    return {};
  }

  // Active by name or path, else active or not below one of `roots`, by the end of its
  // path ("Table/0"); empty when nowhere.
  static platform::SceneObject FindUnder(const std::string& path, std::initializer_list<const char*> roots) {
    platform::SceneObject o = platform::SceneObject::Find(path);
    for (const char* root : roots) {
      if (o) break;
      o = Search(platform::SceneObject::Find(root), path);
    }
    return o;
  }
  template <class T>
  static T& ComponentOn(const platform::SceneObject& o, const std::string& path) {
    T* c = o ? o.GetComponent<T>() : nullptr;
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }

  GameEngine game;
};

}  // namespace testing_support
