#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/core/CommonManager.h"
#include "game/levels/FightManager.h"
#include "platform/media/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/support/LevelSceneTest.h"

namespace testing_support {

// The real pillow-fight scene, headless. The pop-up timer is random, so most tests stop
// it after the scene has started and pop characters up themselves, as the timer would.
class FightScene : public LevelSceneTest {
 public:
  // The pop-up clip: hittable from 0.25 s, throws at 1.3 s, down at 2.8 s.
  static constexpr double kUp = 0.4;
  static constexpr double kThrow = 1.3;
  static constexpr double kDown = 2.8;

 protected:
  void SetUp() override { game::CommonManager::ResetForNewRun(); }
  void TearDown() override { game::CommonManager::ResetForNewRun(); }

  // Starts the scene; with quiet, the pop-up timer is stopped at once.
  game::FightManager& Start(bool quiet = true) {
    Play("start PillowFight\nframes 2\n");
    game::FightManager* fm = platform::SceneObject::Find("PillowFight").GetComponent<game::FightManager>();
    if (!fm) throw std::runtime_error("no FightManager in the scene");
    if (quiet) fm->CancelInvoke();
    return *fm;
  }
  game::FightManager& Fight() { return *platform::SceneObject::Find("PillowFight").GetComponent<game::FightManager>(); }

  // What the timer does when it picks character n.
  void PopUp(int n) {
    auto i = static_cast<std::size_t>(n);
    Fight().isMoving[i] = true;
    Anim(n).SetEnabled(true);
    Anim(n).Play("CharAnimY", 0, 0);
  }
  platform::Animator& Anim(int n) { return *Fight().charACs[static_cast<std::size_t>(n)]; }
  platform::SceneObject Btn(int n) { return Fight().charBtns[static_cast<std::size_t>(n)]; }
  bool Touchable(int n) {
    auto* g = Btn(n).GetComponent<platform::CanvasGroup>();
    return g->interactable && g->blocksRaycasts;
  }
  // A real tap on character n's tap target.
  bool Tap(int n) { return Play("tap " + Btn(n).Path() + "\n"); }
  bool Wait(double seconds) { return Play("wait " + std::to_string(seconds) + "\n"); }
  float BarScale() { return Fight().bar.GetTransform().LocalScale().x; }
  static std::string SpriteOf(const platform::SceneObject& o) {
    return o.GetComponent<platform::Image>()->sprite.Name();
  }
  platform::Sprite Sprite(const std::string& name) { return game->Assets().FindSprite(name); }
};

}  // namespace testing_support
