/*
 * Takes the player from choosing a cloth pattern to the first cut. A tap calls changeClothColor,
 * which stores the choice and dresses the table's objects, then a chain of delayed calls leads
 * through switchPanel to showScissorAndLineToCut. The methods share the two panels, and each later
 * one expects the one before it to have run.
 */
#include "game/levels/StechManager.h"

#include <string>

#include "game/core/ExtensionMethods.h"
#include "game/core/SettingsManager.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/settings/StoredSettings.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

using platform::SceneObject;
using platform::Sprite;
using EM = ExtensionMethods;

namespace {

// Patterns the scene has no picture for keep what they wear.
void Dress(const SceneObject& obj, const std::vector<Sprite>& sprites, std::size_t i) {
  if (obj && i < sprites.size()) EM::SetSprite(obj, sprites[i], 100);
}

}  // namespace

void StechManager::Reflect(platform::TypeBuilder<StechManager>& t) {
  t.Field("settingMngr", &StechManager::settingMngr)
      .Field("clothSprs", &StechManager::clothSprs)
      .Field("pieceCloth", &StechManager::pieceCloth)
      .Field("flatSprs", &StechManager::flatSprs)
      .Field("finalPillowSprs", &StechManager::finalPillowSprs)
      .Field("Panel1", &StechManager::Panel1)
      .Field("Panel2", &StechManager::Panel2)
      .Field("cloth", &StechManager::cloth)
      .Field("scissor", &StechManager::scissor)
      .Field("dummyLine", &StechManager::dummyLine)
      .Field("firstCutArrow", &StechManager::firstCutArrow)
      .Field("hand", &StechManager::hand)
      .Field("flatPillow", &StechManager::flatPillow)
      .Field("pillow2", &StechManager::pillow2)
      .Field("cutPiece", &StechManager::cutPiece)
      .Field("pillowId", &StechManager::pillowId)
      .Op("changeClothColor", &StechManager::changeClothColor)
      .Op("switchPanel", &StechManager::switchPanel)
      .Op("showScissorAndLineToCut", &StechManager::showScissorAndLineToCut);
}

void StechManager::Start() {
  if (Panel1) Panel1.SetActive(true);
  if (Panel2) Panel2.SetActive(false);
}

// The sprite lists are indexed by pattern, and clothSprs alone decides which numbers are valid; a
// shorter list elsewhere just leaves its object undressed.
void StechManager::changeClothColor(int n) {
  // A number with no pattern behind it would index past the sprite arrays and be
  // stored for the later levels; such a tap changes nothing.
  if (n < 0 || static_cast<std::size_t>(n) >= clothSprs.size()) return;
  platform::StoredSettings::SetInt("PillowId", n);
  pillowId = n;
  platform::Log::Write(std::to_string(n));

  auto i = static_cast<std::size_t>(n);
  Dress(cloth, clothSprs, i);
  Dress(pillow2, finalPillowSprs, i);
  Dress(flatPillow, flatSprs, i);
  // pieceCloth holds four pictures per pattern in a row, so piece 1 of pattern 2 wears picture 1 +
  // 4 * 2 = 9.
  for (std::size_t s = 0; s < cutPiece.size(); ++s) Dress(cutPiece[s], pieceCloth, s + 4 * i);

  Invoke("switchPanel", 0.3f);
  if (!Panel1.GetComponent<platform::CanvasGroup>()) Panel1.AddComponent<platform::CanvasGroup>();
  // Turned off for the 0.3 s before the switch, while the choice panel is still showing.
  EM::EnableDrag(Panel1, false);
  if (settingMngr) settingMngr->BtnClickSnd();
}

// Panel2 starts hidden, so it is activated before it grows from 0 to kTableScale, short of full
// size. The scissors follow 2 s later.
void StechManager::switchPanel() {
  EM::popUp(Panel1, 1, 0, 1);
  Panel2.SetActive(true);
  EM::popUp(Panel2, 0, kTableScale, 1);
  Invoke("showScissorAndLineToCut", 2);
}

// The scissors and the arrow are made active before the hand's hint is given both of them.
void StechManager::showScissorAndLineToCut() {
  dummyLine.SetActive(true);
  scissor.SetActive(true);
  EM::popUp(scissor, 0, 1, 1);
  firstCutArrow.SetActive(true);
  EM::arrowhandAnim(hand, scissor, firstCutArrow, 1.5f);
}

}  // namespace game
