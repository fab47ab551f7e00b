#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/core/CommonManager.h"
#include "game/core/tempVar.h"
#include "game/levels/SpaManager.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioBackend.h"
#include "platform/media/NullAudioBackend.h"
#include "platform/input/EventSystem.h"
#include "platform/input/RawPointer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/scratch/ScratchCard.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/support/LevelSceneTest.h"

namespace testing_support {

// The real spa scene, headless, with the twelve steps as automation commands, so that
// each test plays up to the step it looks at. Tools are reached through the
// controller's slots ("@SpaManager.spaItems[3]"), as three of them are named "1".
class SpaScene : public LevelSceneTest {
 protected:
  void SetUp() override {
    game::CommonManager::ResetForNewRun();
    game::tempVar::ResetForNewRun();
  }
  void TearDown() override {
    game::CommonManager::ResetForNewRun();
    game::tempVar::ResetForNewRun();
  }

  // The sound player is looked up 0.3 s after the start.
  bool Start() { return Play("start Spa\nwait 0.5\n"); }

  static std::string Tool(int slot) { return "@SpaManager.spaItems[" + std::to_string(slot) + "]"; }
  // A drag on a tool with `events` drag moves near the target.
  static std::string Rub(int slot, const std::string& on, int events, float radius) {
    return "rub " + Tool(slot) + " on " + on + " events " + std::to_string(events - 1) + " radius " +
           std::to_string(radius) + "\n";
  }

  // Rubs a card step's tool over its card in short drags (each well under the 0.8 s
  // before the next card opens) until the step is done.
  bool RubCard(int slot, int card) {
    const int item = Spa().curItem;
    for (int k = 0; k < 80 && Spa().curItem == item; ++k) {
      float radius = 0.6f + 0.12f * static_cast<float>(k % 16);
      if (!Play(Rub(slot, "Card" + std::to_string(card), 20, radius))) return false;
    }
    EXPECT_NE(Spa().curItem, item) << "card " << card << " never ended";
    return Spa().curItem != item;
  }

  // Plays steps 1 .. last; a card step waits for its card first.
  bool PlayTo(int last) {
    for (int step = 1; step <= last; ++step)
      if (!PlayStep(step)) return false;
    return true;
  }
  bool PlayStep(int step) {
    switch (step) {
      case 1:
        return Play(Rub(0, "FacePoint", 206, 0.5f));
      case 2:
        return Play("wait 0.9\n") && RubCard(1, 0);
      case 3:
        return Play("wait 0.9\n") && RubCard(0, 1);
      case 4:
        return Play("wait 0.9\n") && RubCard(2, 2);
      case 5:
        return Play("wait 0.9\n") && RubCard(3, 3);
      case 6:
        return Play(Rub(4, "FacePoint", 206, 0.5f) + "tap NextA\nwait 0.5\n");
      case 7: {
        std::string s;
        for (int p = 0; p < 5; ++p) s += Rub(5, "Pimple" + std::to_string(p), 2, 0.01f);
        return Play(s);
      }
      case 8:
        return Play(Rub(6, "Hair1", 206, 0.1f) + Rub(6, "Hair4", 206, 0.1f) + "tap NextC\n");
      case 9:
        return Play("wait 0.9\n") && RubCard(7, 4);
      case 10:
        return Play(
            "drag Plate to Cucumber0 steps 4\ndrag Plate to Cucumber1 steps 4\nwait 12.4\n"
            "tap Cucumber0\ntap Cucumber1\n");
      case 11:
        return Play("wait 0.9\n") && RubCard(9, 5);
      case 12:
        return Play("wait 0.9\n") && RubCard(10, 6);
      default:
        return false;
    }
  }

  // A drag on a tool that is still held: down, begin drag, `moves` small moves around
  // the target, one a frame. Release() lets go where the finger is.
  bool Hold(int slot, const std::string& target, int moves) {
    platform::Vec2 a = game.Script().TouchPoint(Slot(slot));
    held_ = game.Script().TouchPoint(Obj(target));
    Pointer(platform::RawPointer::Phase::Down, a);
    if (!Play("frames 1\n")) return false;
    platform::EventSystem::Of(*game).QueueBeginDrag();
    for (int i = 0; i < moves; ++i) {
      const platform::Vec2 wobble{static_cast<float>(i % 3), static_cast<float>(i % 2)};
      Pointer(platform::RawPointer::Phase::Move, held_ + wobble);
      if (!Play("frames 1\n")) return false;
    }
    return true;
  }
  bool Release() {
    Pointer(platform::RawPointer::Phase::Up, held_);
    return Play("frames 1\n");
  }
  void Pointer(platform::RawPointer::Phase phase, platform::Vec2 at) {
    platform::RawPointer p;
    p.phase = phase;
    p.x = at.x;
    p.y = at.y;
    p.touch = true;
    p.finger = 1;
    platform::EventSystem::Of(*game).Queue(p);
  }

  static platform::SceneObject Obj(const std::string& path) {
    platform::SceneObject o = FindUnder(path, {"Canvas", "Spa", "SoundPlayer"});
    EXPECT_TRUE(o) << path;
    return o;
  }
  template <class T>
  static T& Get(const std::string& path) {
    return ComponentOn<T>(Obj(path), path);
  }
  static game::SpaManager& Spa() { return Get<game::SpaManager>("Spa"); }
  static platform::SceneObject Slot(int slot) { return Spa().spaItems.at(static_cast<std::size_t>(slot)); }
  static float Alpha(const std::string& path) { return Get<platform::CanvasGroup>(path).alpha; }
  static float Alpha(const platform::SceneObject& o) { return o.GetComponent<platform::CanvasGroup>()->alpha; }
  static bool Draggable(const platform::SceneObject& o) {
    auto* g = o.GetComponent<platform::CanvasGroup>();
    return g->interactable && g->blocksRaycasts;
  }
  static float BarX() { return Obj("Bar").GetTransform().LocalScale().x; }
  static bool Active(const std::string& path) { return Obj(path).ActiveInHierarchy(); }
  static std::string SpriteOf(const std::string& path) { return Get<platform::Image>(path).sprite.Name(); }
  static platform::ScratchCard& Card(int n) { return Get<platform::ScratchCard>("Cover" + std::to_string(n)); }
  std::string EyeState() { return Get<platform::Animator>("Eyes").CurrentStateName(); }

  platform::NullAudioBackend& Audio() {
    return dynamic_cast<platform::NullAudioBackend&>(platform::AudioBackend::Of(*game));
  }

  platform::Vec2 held_;
};

}  // namespace testing_support
