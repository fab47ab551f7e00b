/*
 * Runs a loop of timed steps over two random index lists, one for bubbles and one for dreams.
 * Start fills the lists and opens the first bubble; a tap reaches ShowPlayPopup, which fires the
 * scene event of the current dream, and GotoNextStep is the way back once that show is over. After
 * the rest, GotoNextStep1 closes the bubble, advances the counters and opens the next bubble or
 * ends the level. The steps share curPopupId and curPlayPopupID, which ShowPopup sets.
 */
#include "game/levels/DreamManager.h"

#include <string>

#include "game/core/CommonManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SettingsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/settings/StoredSettings.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

using platform::SceneObject;
using EM = ExtensionMethods;

namespace {

// Gives null for an index outside the list, so callers can treat a short or empty scene list as a
// missing entry. The pointer leads into the vector and lasts only until that vector changes.
template <class T>
const T* At(const std::vector<T>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

void DreamManager::Reflect(platform::TypeBuilder<DreamManager>& t) {
  t.Field("moreBtn", &DreamManager::moreBtn)
      .Field("hAd", &DreamManager::hAd)
      .Field("tv", &DreamManager::tv)
      .Field("nextBtn", &DreamManager::nextBtn)
      .Field("popups", &DreamManager::popups)
      .Field("popupImgs", &DreamManager::popupImgs)
      .Field("playPopupSprs", &DreamManager::playPopupSprs)
      .Field("defaultSprs", &DreamManager::defaultSprs)
      .Field("tvSprs", &DreamManager::tvSprs)
      .Field("Steps", &DreamManager::Steps)
      .Field("curStepPopup", &DreamManager::curStepPopup)
      .Field("curStepPlayPopup", &DreamManager::curStepPlayPopup)
      .Field("count", &DreamManager::count)
      .Field("curPopupId", &DreamManager::curPopupId)
      .Field("curPlayPopupID", &DreamManager::curPlayPopupID)
      .Field("maxCount", &DreamManager::maxCount)
      .Field("randPopupIds", &DreamManager::randPopupIds)
      .Field("randPlayPopupIds", &DreamManager::randPlayPopupIds)
      .ReadOnly("curPopup", &DreamManager::CurPopup)
      .Op("ShowPlayPopup", &DreamManager::ShowPlayPopup)
      .Op("GotoNextStep", &DreamManager::GotoNextStep)
      .Op("GotoNextStep1", &DreamManager::GotoNextStep1)
      .Op("ChangeTvSprs", &DreamManager::ChangeTvSprs)
      .Op("ShowPopup", &DreamManager::ShowPopup)
      .Op("levelEnd", &DreamManager::levelEnd);
}

SceneObject DreamManager::CurPopup() const {
  const SceneObject* bubble = At(popups, curPopupId);
  return bubble ? *bubble : SceneObject();
}

// defaultSprs and Steps are not required here: without a rest picture the bubble keeps its dream
// picture, and GotoNextStep is called directly for a dream without a show.
bool DreamManager::CanPlay() const {
  return !popups.empty() && popupImgs.size() >= popups.size() && !playPopupSprs.empty();
}

void DreamManager::Start() {
  SceneObject panel = SceneObject::Find("SettingPanel");
  settingMngr = panel ? panel.GetComponent<SettingsManager>() : nullptr;
  if (!CanPlay()) {
    platform::Log::Write("DreamManager: " + std::to_string(popups.size()) + " bubbles, " +
                         std::to_string(popupImgs.size()) + " bubble pictures and " +
                         std::to_string(playPopupSprs.size()) +
                         " dreams; the level needs a picture for every bubble and at least one dream");
    return;
  }
  randPopupIds.assign(popups.size(), 0);
  randPlayPopupIds.assign(playPopupSprs.size(), 0);
  EM::GenerateRandArray(randPopupIds, static_cast<int>(popups.size()));
  EM::GenerateRandArray(randPlayPopupIds, static_cast<int>(playPopupSprs.size()));
  ShowPopup();
}

void DreamManager::ShowPopup() {
  // The counters pick a position in the random order, not a bubble directly: with randPopupIds {2,
  // 0, 1} and curStepPopup 1, popups[0] opens. Bubbles and dreams have separate orders, so their
  // counts may differ.
  const int* place = At(randPopupIds, curStepPopup);
  const int* dream = At(randPlayPopupIds, curStepPlayPopup);
  if (!CanPlay() || !place || !dream) return;
  curPopupId = *place;
  curPlayPopupID = *dream;
  const SceneObject* bubble = At(popups, curPopupId);
  const SceneObject* img = At(popupImgs, curPopupId);
  const platform::Sprite* picture = At(playPopupSprs, curPlayPopupID);
  if (!bubble || !*bubble) return;
  bubble->SetActive(true);
  if (img && *img && picture) EM::SetSprite(*img, *picture, 100);
  EM::EnableDrag(*bubble, true);
}

void DreamManager::ShowPlayPopup() {
  const SceneObject* bubble = At(popups, curPopupId);
  if (!bubble || !*bubble || ended_) return;
  // A bubble whose show is under way takes no second tap.
  auto* group = bubble->GetComponent<platform::CanvasGroup>();
  if (group && !group->interactable) return;
  EM::EnableDrag(*bubble, false);
  if (const auto* step = At(Steps, curPlayPopupID)) {
    step->Invoke();
  } else {
    platform::Log::Write("DreamManager: dream " + std::to_string(curPlayPopupID) + " has no show (" +
                         std::to_string(Steps.size()) + " shows); it ends at once");
    GotoNextStep();
  }
}

void DreamManager::GotoNextStep() {
  const SceneObject* img = At(popupImgs, curPopupId);
  // The rest picture goes by the dream's index, while the image that shows it goes by the
  // bubble's.
  const platform::Sprite* rest = At(defaultSprs, curPlayPopupID);
  if (img && *img && rest) EM::SetSprite(*img, *rest, 100);
  Invoke("GotoNextStep1", kRestSeconds);
}

void DreamManager::GotoNextStep1() {
  if (const SceneObject* bubble = At(popups, curPopupId); bubble && *bubble) bubble->SetActive(false);
  ++curStepPlayPopup;
  ++count;
  ++curStepPopup;
  // The end is tested before the wrap, so no bubble opens after the last dream. The counters wrap
  // separately: with 5 bubbles, 6 dreams and maxCount 8, the eighth round uses position 2 of the
  // bubble order and position 1 of the dream order.
  if (count >= maxCount) {
    levelEnd();
    return;
  }
  if (curStepPopup >= static_cast<int>(popups.size())) curStepPopup = 0;
  if (curStepPlayPopup >= static_cast<int>(playPopupSprs.size())) curStepPlayPopup = 0;
  ShowPopup();
}

void DreamManager::levelEnd() {
  // From here on ShowPlayPopup turns taps away, so no show can start behind the end buttons.
  ended_ = true;
  const bool story = CommonManager::GameMode == "Story";
  if (const SceneObject* b = At(nextBtn, story ? 0 : 1); b && *b) b->SetActive(true);
  if (moreBtn) moreBtn.SetActive(true);
  if (hAd) hAd.SetActive(true);
  if (settingMngr) settingMngr->LevelFinishSnd();
  platform::StoredSettings::SetInt("isLocked", 2);
}

void DreamManager::ChangeTvSprs() {
  if (!tv || tvSprs.empty()) return;
  // The size is the upper bound, so the index below relies on Range leaving that bound out.
  const int k = platform::Random::Range(0, static_cast<int>(tvSprs.size()));
  EM::SetSprite(tv, tvSprs[static_cast<std::size_t>(k)], 100);
}

}  // namespace game
