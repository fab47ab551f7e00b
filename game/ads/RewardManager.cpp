/*
 * Keeps a row of locked rewards in step with one stored text. Start fits the row to its buttons
 * and objects, seeds the text when it reads as empty and, with rewardOnStart, applies it through
 * checkReward. A tap goes through rewardAdClick, which remembers the reward, then closeAndPlayAd,
 * which hands the gateway a callback, and ends in onVideoComplete, which unlocks, stores and
 * raises the event. levelsComplete is the working copy of the text, and curRewardId ties the tap
 * to the reward that arrives later.
 */
#include "game/ads/RewardManager.h"

#include <algorithm>
#include <charconv>

#include "game/ads/Vesk_MediationHandler.h"
#include "game/ads/VideoAdHandler.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SettingsManager.h"
#include "platform/core/Log.h"
#include "platform/media/ParticleSystem.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/settings/StoredSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

using platform::Log;
using platform::SceneObject;
using platform::StoredSettings;

void RewardManager::Reflect(platform::TypeBuilder<RewardManager>& t) {
  t.Field("rewardBtns", &RewardManager::rewardBtns)
      .Field("rewardObjs", &RewardManager::rewardObjs)
      .Field("curRewardBtn", &RewardManager::curRewardBtn)
      .Field("adPop1", &RewardManager::adPop1)
      .Field("adPop2", &RewardManager::adPop2)
      .Field("rewardPart", &RewardManager::rewardPart)
      .Field("rewardName", &RewardManager::rewardName)
      .Field("rewardDefault", &RewardManager::rewardDefault)
      .Field("rewardLength", &RewardManager::rewardLength)
      .Field("curRewardId", &RewardManager::curRewardId)
      .Field("isAvailable", &RewardManager::isAvailable)
      .Field("levelsComplete", &RewardManager::levelsComplete)
      .Field("isTesting", &RewardManager::isTesting)
      .Field("resetAll", &RewardManager::resetAll)
      .Field("rewardOnStart", &RewardManager::rewardOnStart)
      .Field("alignWithObj", &RewardManager::alignWithObj)
      .Field("BtnOffset", &RewardManager::BtnOffset)
      .Field("settingMngr", &RewardManager::settingMngr)
      .Field("onRewardUnlocked", &RewardManager::onRewardUnlocked)
      .Op("rewardAdClick", &RewardManager::rewardAdClick)
      .Op("closeAndPlayAd", &RewardManager::closeAndPlayAd)
      .Op("checkReward", &RewardManager::checkReward)
      .Op("videoAvailable", &RewardManager::videoAvailable)
      .Op("closePopups", &RewardManager::closePopups)
      .Op("onVideoComplete", &RewardManager::onVideoComplete)
      .Op("ShowRewardedAd", &RewardManager::ShowRewardedAd)
      .Op("RewardedVideoAdResultComplete", &RewardManager::RewardedVideoAdResultComplete)
      .Op("RewardedVideoAdResultIncomplete", &RewardManager::RewardedVideoAdResultIncomplete)
      .Op("RewardedVideoAdAvailable", &RewardManager::RewardedVideoAdAvailable)
      .Op("RewardedVideoAdFetchFailed", &RewardManager::RewardedVideoAdFetchFailed)
      .Op("RewardedVideoAdShowFailed", &RewardManager::RewardedVideoAdShowFailed);
}

// Activates the pop-up first, then runs popUp on the children that have an Image but no Button, so
// buttons are left out of the effect. An empty pop-up is skipped, which lets callers pass an unset
// adPop1 or adPop2.
void RewardManager::ShowPopup(const SceneObject& popup) const {
  if (!popup) return;
  popup.SetActive(true);
  for (const SceneObject& part : popup.Children())
    if (part.GetComponent<platform::Image>() && !part.GetComponent<platform::Button>())
      ExtensionMethods::popUp(part, 0.7f, 1.0f, 0.35f);
}

void RewardManager::Click() const {
  if (SettingsManager* s = settingMngr.Get()) s->BtnClickSnd();
}

std::string RewardManager::Where() const { return "RewardManager on '" + Object().Path() + "'"; }

// The order matters: the length is fitted before anything is indexed by it, the store is cleared
// before the default is written, and the default is written before checkReward reads it.
void RewardManager::Start() {
  // A row longer than its buttons or objects would reach past them: keep what exists.
  const int usable = static_cast<int>(std::min(rewardBtns.size(), rewardObjs.size()));
  // With rewardLength 5, 4 buttons and 3 objects, usable is 3 and the row shrinks to 3. A negative
  // length becomes 0, an empty row.
  if (rewardLength < 0 || rewardLength > usable) {
    const int fitted = std::clamp(rewardLength, 0, usable);
    Log::Write(Where() + ": rewardLength " + std::to_string(rewardLength) + " does not fit " +
               std::to_string(rewardBtns.size()) + " rewardBtns and " + std::to_string(rewardObjs.size()) +
               " rewardObjs; using " + std::to_string(fitted));
    rewardLength = fitted;
  }
  // Rebuilt from nothing, so a value bound by the scene is replaced; a row of 3 gives "000".
  rewardDefault.clear();
  for (int i = 0; i < rewardLength; ++i) {
    rewardDefault += "0";
    SceneObject& btn = rewardBtns[static_cast<std::size_t>(i)];
    // An empty slot has already added its "0", so positions in the text keep matching the button
    // indexes.
    if (!btn) continue;
    // This number is how rewardAdClick finds the index of a tapped button, so the name's format
    // and the parsing there must change together.
    btn.SetName("RewardBtn-" + std::to_string(i));
    if (alignWithObj && rewardObjs[static_cast<std::size_t>(i)]) {
      ExtensionMethods::SetPosition(btn, rewardObjs[static_cast<std::size_t>(i)]);
      platform::Vec3 p = ExtensionMethods::GetPosition(btn);
      ExtensionMethods::SetPosition(btn, p.x + BtnOffset.x, p.y + BtnOffset.y, p.z);
    }
  }
  // Empty entries mean "not read yet". With rewardOnStart off they stay empty until checkReward or
  // onVideoComplete calls ReadStates.
  levelsComplete.assign(static_cast<std::size_t>(rewardLength), std::string());
  // The call names no key, so it is not limited to this row; it has to run before the default is
  // written below.
  if (resetAll) StoredSettings::DeleteAll();
  if (isTesting) isAvailable = true;
  // Seeds the default only when the stored text reads as empty, so earlier unlocks are kept.
  if (StoredSettings::GetString(rewardName, "").empty()) StoredSettings::SetString(rewardName, rewardDefault);
  if (rewardOnStart) checkReward();
}

// "101" at length 5 becomes "10100", and "10110" at length 3 becomes "101". Lengths of zero or
// less return early, because a negative int cast to size_t would turn into a huge size.
std::string RewardManager::FitToLength(const std::string& text, int length) {
  if (length <= 0) return std::string();
  std::string fitted = text.substr(0, static_cast<std::size_t>(length));
  fitted.resize(static_cast<std::size_t>(length), '0');
  return fitted;
}

// FitToLength returns exactly rewardLength characters, so text[i] is in range for each entry even
// when the stored text is shorter.
void RewardManager::ReadStates() {
  const std::string text = FitToLength(StoredSettings::GetString(rewardName, ""), rewardLength);
  levelsComplete.assign(static_cast<std::size_t>(rewardLength), std::string());
  for (std::size_t i = 0; i < levelsComplete.size(); ++i) levelsComplete[i] = std::string(1, text[i]);
}

// Only "1" counts as unlocked; any other character keeps the button active and the object locked.
// With "010", button 1 is switched off and object 1 can be dragged, while rewards 0 and 2 stay on
// offer. Indexing both lists by i relies on Start having fitted rewardLength to them.
void RewardManager::checkReward() {
  const std::string text = StoredSettings::GetString(rewardName, "");
  if (isTesting) Log::Write("Start Check: " + text);
  ReadStates();
  for (std::size_t i = 0; i < levelsComplete.size(); ++i) {
    const bool unlocked = levelsComplete[i] == "1";
    if (rewardBtns[i]) rewardBtns[i].SetActive(!unlocked);
    if (rewardObjs[i]) ExtensionMethods::EnableDrag(rewardObjs[i], unlocked);
  }
}

void RewardManager::rewardAdClick(SceneObject rew) {
  VideoAdHandler* gateway = VideoAdHandler::Instance.Get();
  // With no video ready, this asks the handler for one and shows adPop2. curRewardId and
  // curRewardBtn keep their earlier values on this path.
  if (!gateway || !gateway->IsRewardedVideoAvailable()) {
    if (Vesk_MediationHandler* h = Vesk_MediationHandler::Instance.Get()) h->RequestRewardBasedVideo();
    Click();
    ShowPopup(adPop2);
    return;
  }
  // The reward's number follows the first "-" of the button's name ("RewardBtn-3").
  const std::string name = rew ? rew.Name() : std::string();
  // For "RewardBtn-12" the parse starts after the dash and gives 12. Trailing text, as in
  // "RewardBtn-3 (1)", stops the parse before last and resets id to -1; a missing or overflowing
  // number also ends as -1, which the range check below rejects.
  const std::size_t dash = name.find('-');
  int id = -1;
  if (dash != std::string::npos) {
    const char* first = name.data() + dash + 1;
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, id);
    if (ec != std::errc() || end != last) id = -1;
  }
  if (id < 0 || id >= rewardLength) {
    Log::Write(Where() + ": rewardAdClick with '" + name + "', which is no reward button of this row");
    return;
  }
  Click();
  ShowPopup(adPop1);
  // Kept until the video ends: closeAndPlayAd takes no argument, and onVideoComplete reads both.
  curRewardId = id;
  curRewardBtn = rew;
}

void RewardManager::closeAndPlayAd() {
  if (adPop1) adPop1.SetActive(false);
  VideoAdHandler* gateway = VideoAdHandler::Instance.Get();
  // Asked again because time has passed since the tap. In this state ShowRewardVideo only requests
  // a video, so the null callback is not used.
  if (!gateway || !gateway->IsRewardedVideoAvailable()) {
    // The video went while the offer was up: say so rather than do nothing.
    if (gateway) gateway->ShowRewardVideo(nullptr);
    else if (Vesk_MediationHandler* h = Vesk_MediationHandler::Instance.Get()) h->RequestRewardBasedVideo();
    ShowPopup(adPop2);
    return;
  }
  Click();
  // The row may be gone (scene changed) by the time the reward arrives.
  platform::Ref<RewardManager> self(this);
  // The gateway stores this callback and runs it on the main thread once the reward event has been
  // relayed there.
  gateway->ShowRewardVideo([self] {
    if (RewardManager* m = self.Get()) m->onVideoComplete();
  });
}

void RewardManager::onVideoComplete() {
  // Checked here too, since this method can also be reached through its bound name or
  // RewardedVideoAdResultComplete. In a row of length 0 even the initial id 0 is turned away.
  if (curRewardId < 0 || curRewardId >= rewardLength) {
    Log::Write(Where() + ": a reward for reward " + std::to_string(curRewardId) + ", which this row does not have");
    return;
  }
  // Joined below into the stored text: it must hold every reward's state.
  if (levelsComplete.size() != static_cast<std::size_t>(rewardLength) ||
      std::any_of(levelsComplete.begin(), levelsComplete.end(), [](const std::string& s) { return s.empty(); }))
    ReadStates();
  // The burst is only moved to the button's place here; Celebrate plays it.
  if (curRewardBtn) {
    ExtensionMethods::VisibleObj(curRewardBtn, false);
    if (platform::ParticleSystem* burst = rewardPart.Get())
      ExtensionMethods::SetPosition(burst->Object(), curRewardBtn);
  }
  const std::size_t id = static_cast<std::size_t>(curRewardId);
  if (rewardObjs[id]) ExtensionMethods::EnableDrag(rewardObjs[id], true);
  // Must precede the join: states "0", "1", "0" with id 2 are stored as "011".
  levelsComplete[id] = "1";
  std::string text;
  for (const auto& s : levelsComplete) text += s;
  StoredSettings::SetString(rewardName, text);
  if (isTesting) Log::Write("End Check: " + text);
  // The reward comes while the video's end card still covers the screen: the child
  // sees the burst once it is gone.
  celebrationDue_ = true;
  // With the screen clear the burst plays at once; otherwise the flag stays set and Update plays
  // it on the first frame without a covering ad.
  if (!platform::ads::AdNetwork::Instance().Screen().CoversScreen()) Celebrate();
  // Raised after the new text is stored, so listeners that read it see the unlock, though the
  // burst may still be waiting.
  onRewardUnlocked.Invoke();
}

void RewardManager::Update() {
  // The flag is tested first, so the ad screen is queried only while a burst is waiting.
  if (celebrationDue_ && !platform::ads::AdNetwork::Instance().Screen().CoversScreen()) Celebrate();
}

void RewardManager::Celebrate() {
  // Without this reset Update would play the burst again on each uncovered frame.
  celebrationDue_ = false;
  if (platform::ParticleSystem* burst = rewardPart.Get()) burst->Play();
  if (SettingsManager* s = settingMngr.Get()) s->RevealSnd();
}

void RewardManager::videoAvailable(std::string) { isAvailable = true; }

void RewardManager::closePopups() {
  // Decided before the pop-ups are hidden, because afterwards neither would count as active and
  // the click would be lost.
  if ((adPop1 && adPop1.ActiveSelf()) || (adPop2 && adPop2.ActiveSelf())) Click();
  if (adPop1) adPop1.SetActive(false);
  if (adPop2) adPop2.SetActive(false);
}

void RewardManager::ShowRewardedAd() { Log::Write("RewardAd - ShowRewardedAd - Begin"); }

// The tag only goes to the log; the reward unlocked is the one remembered in curRewardId.
void RewardManager::RewardedVideoAdResultComplete(std::string adTag) {
  Log::Write("RewardAd - RewardedVideoAdResultComplete - adTag " + adTag);
  onVideoComplete();
}

// Changes no state: the reward stays locked and curRewardId is kept.
void RewardManager::RewardedVideoAdResultIncomplete(std::string adTag) {
  Log::Write("RewardAd - RewardedVideoAdResultIncomplete - adTag " + adTag);
}

void RewardManager::RewardedVideoAdAvailable(std::string adTag) {
  Log::Write("RewardAd - RewardedVideoAdAvailable - adTag " + adTag);
  isAvailable = true;
}

void RewardManager::RewardedVideoAdFetchFailed(std::string adTag) {
  Log::Write("RewardAd - RewardedVideoAdFetchFailed - adTag " + adTag);
}

void RewardManager::RewardedVideoAdShowFailed(std::string adTag) {
  Log::Write("RewardAd - RewardedVideoAdShowFailed - adTag " + adTag);
}

}  // namespace game
