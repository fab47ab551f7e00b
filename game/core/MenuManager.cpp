/*
 * Sets the mode menu up from one stored value, isLocked, and from two run-wide values in
 * CommonManager, then records which mode is picked. ShowPanel writes GameMode and Start reads it,
 * so a menu that starts again in Level mode goes straight back to the level list.
 */
#include "game/core/MenuManager.h"

#include "game/core/CommonManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/settings/StoredSettings.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

using platform::StoredSettings;

void MenuManager::Reflect(platform::TypeBuilder<MenuManager>& t) {
  t.Field("lock1", &MenuManager::lock1)
      .Field("lock2", &MenuManager::lock2)
      .Field("panel1", &MenuManager::panel1)
      .Field("panel2", &MenuManager::panel2)
      .Field("levelPlyBtn", &MenuManager::levelPlyBtn)
      .Field("isLevelPlayLocked", &MenuManager::isLevelPlayLocked)
      .Op("ShowPanel", &MenuManager::ShowPanel);
}

void MenuManager::Start() {
  // An absent value reads as 0 and is stored as 1, so a first run starts locked.
  if (StoredSettings::GetInt("isLocked", 0) == 0) StoredSettings::SetInt("isLocked", 1);
  switch (StoredSettings::GetInt("isLocked", 0)) {
    case 2:
      if (lock1) lock1.SetActive(false);
      SetLevelButton(true);
      isLevelPlayLocked = false;
      break;
    case 1:
      if (lock1) lock1.SetActive(true);
      SetLevelButton(false);
      isLevelPlayLocked = true;
      break;
    default:  // a value this version does not know: the menu stays as authored
      break;
  }
  if (CommonManager::GameMode == "Level") {
    if (panel1) panel1.SetActive(false);
    if (panel2) panel2.SetActive(true);
  }
  if (CommonManager::isPillowDesignReady && lock2) lock2.SetActive(false);
}

void MenuManager::SetLevelButton(bool usable) {
  if (!levelPlyBtn) return;
  // Without a CanvasGroup on the button nothing changes here, though Start still sets
  // isLevelPlayLocked.
  if (auto* g = levelPlyBtn.GetComponent<platform::CanvasGroup>()) {
    g->interactable = usable;
    g->blocksRaycasts = usable;
  }
}

void MenuManager::ShowPanel(platform::SceneObject obj) {
  if (!obj) return;
  // Panel1 just records the mode; the panels are swapped for Panel2 alone, and other names change
  // nothing.
  if (obj.Name() == "Panel1") {
    CommonManager::GameMode = "Story";
  } else if (obj.Name() == "Panel2") {
    CommonManager::GameMode = "Level";
    if (panel1) panel1.SetActive(false);
    if (panel2) panel2.SetActive(true);
  }
}

}  // namespace game
