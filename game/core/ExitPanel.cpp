/*
 * Runs a quit dialog that opens on the back key and survives scene changes. Update opens it only
 * while isPanelIn is false and no scene holds backKeyTaken; ClosePanel and ExitApplication are
 * registered as named operations. isPanelIn changes as soon as an animation starts, not when it
 * ends.
 */
#include "game/core/ExitPanel.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/media/Animator.h"
#include "platform/reflect/TypeBuilder.h"

namespace game {

using platform::SceneObject;

void ExitPanel::Reflect(platform::TypeBuilder<ExitPanel>& t) {
  t.Field("Panel", &ExitPanel::Panel)
      .Field("BlockPanel", &ExitPanel::BlockPanel)
      .Field("isPanelIn", &ExitPanel::isPanelIn)
      .Op("ClosePanel", &ExitPanel::ClosePanel)
      .Op("ExitApplication", &ExitPanel::ExitApplication);
}

void ExitPanel::Awake() {
  SceneObject::DontDestroyOnLoad(Object());
  // The count takes in this object too, so 1 means it is alone and 2 means another already holds
  // the place.
  if (SceneObject::FindGameObjectsWithTag("GameController").size() >= 2) {
    // Switched off at once: until the destroy takes effect it would answer the back
    // key as well and open a second dialog.
    Object().SetActive(false);
    SceneObject::Destroy(Object());
  }
}

void ExitPanel::Update() {
  if (platform::Input::GetKeyDown(platform::KeyCode::Back) && !isPanelIn && !backKeyTaken) OpenPanel();
}

void ExitPanel::OpenPanel() {
  isPanelIn = true;
  if (BlockPanel) BlockPanel.SetActive(true);
  if (!Panel) return;
  Panel.SetActive(true);
  if (auto* a = Panel.GetComponent<platform::Animator>()) {
    a->SetEnabled(true);
    a->Play("movein", 0, 0);
  }
}

void ExitPanel::ClosePanel() {
  isPanelIn = false;
  if (BlockPanel) BlockPanel.SetActive(false);
  if (!Panel) return;
  // The panel must be active for moveout to play, so closing drops only the blocker at once.
  Panel.SetActive(true);
  if (auto* a = Panel.GetComponent<platform::Animator>()) {
    a->SetEnabled(true);
    a->Play("moveout", 0, 0);
  }
}

void ExitPanel::ExitApplication() { platform::Engine::Current().RequestQuit(); }

}  // namespace game
