/*
 * Drives the dream level with automation script text and reads back the state of the scene. Tests
 * join the script pieces and hand them to the inherited Play, with kStart first, because the
 * lookups need the started scene. The manager is looked up afresh on each call, and the bubble
 * helpers index its lists with curPopupId.
 */
#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/core/CommonManager.h"
#include "game/levels/DreamManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/support/LevelSceneTest.h"

namespace testing_support {

// The real dream scene, headless. The open bubble is `@DreamManager.curPopup`; every
// show is over within kShowSeconds, and its bubble closes kRestSeconds later.
class DreamScene : public LevelSceneTest {
 protected:
  void SetUp() override { game::CommonManager::ResetForNewRun(); }
  void TearDown() override { game::CommonManager::ResetForNewRun(); }

  static constexpr float kShowSeconds = 3.1f;
  static constexpr const char* kStart = "start Dream\nwait 0.5\n";
  static std::string Tap() { return "tap @DreamManager.curPopup\n"; }
  static std::string Wait(float s) { return "wait " + std::to_string(s) + "\n"; }
  // A tap on the open bubble, its show, its rest and the next bubble opening.
  static std::string OneDream() { return Tap() + Wait(kShowSeconds + game::DreamManager::kRestSeconds + 0.1f); }

  // Throws instead of returning an empty object, so a wrong path stops the test with that path in
  // the message; Active answers false for the same case.
  static platform::SceneObject Obj(const std::string& path) {
    platform::SceneObject o = platform::SceneObject::Find(path);
    if (!o) throw std::runtime_error("no active object " + path);
    return o;
  }
  static game::DreamManager& Dream() {
    auto* m = Obj("Canvas/Dream").GetComponent<game::DreamManager>();
    if (!m) throw std::runtime_error("no DreamManager");
    return *m;
  }
  // A negative curPopupId turns into a huge index in the cast, so at() throws for it just as for
  // one past the end.
  static platform::SceneObject OpenBubble() { return Dream().popups.at(static_cast<std::size_t>(Dream().curPopupId)); }
  static std::string PictureOfOpenBubble() {
    auto& m = Dream();
    return m.popupImgs.at(static_cast<std::size_t>(m.curPopupId)).GetComponent<platform::Image>()->sprite.Name();
  }
  // Both flags must be set; an object without a CanvasGroup counts as not touchable.
  static bool Touchable(const platform::SceneObject& o) {
    auto* g = o.GetComponent<platform::CanvasGroup>();
    return g && g->interactable && g->blocksRaycasts;
  }
  static int OpenBubbles() {
    int n = 0;
    for (const auto& b : Dream().popups) n += b.ActiveInHierarchy() ? 1 : 0;
    return n;
  }
  static bool Active(const std::string& path) {
    platform::SceneObject o = platform::SceneObject::Find(path);
    return o && o.ActiveInHierarchy();
  }
};

}  // namespace testing_support
