#pragma once
#include <gtest/gtest.h>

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

  GameEngine game;
};

}  // namespace testing_support
