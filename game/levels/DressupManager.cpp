/*
 * Fills a panel with props for a chosen body part, lets the player drag one onto the model and
 * copies its picture onto that part. Start sizes the progress list, sets up the scrolling or paged
 * layout and loads saved unlocks; ShowPanel3Props then numbers the buttons and applies covers and
 * drag limits. BeginDrag, OnDrag and EndDrag share curObj and curObjMngr, and each drop that hits
 * feeds LevelDoneCheck until every part is done. Locked props take a side path from UnlockReward
 * through a rewarded video to RewardUnlock.
 */
#include "game/levels/DressupManager.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "game/ads/Vesk_MediationHandler.h"
#include "game/ads/VideoAdHandler.h"
#include "game/ads/VideoAdsManager.h"
#include "game/core/CommonManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/ObjManager.h"
#include "game/core/SettingsManager.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/media/ParticleSystem.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/settings/StoredSettings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace game {

using platform::SceneObject;
using EM = ExtensionMethods;

namespace {

void Show(const SceneObject& o, bool on) {
  if (o) o.SetActive(on);
}

void PlayState(const SceneObject& o, const std::string& state) {
  if (!o) return;
  if (auto* a = o.GetComponent<platform::Animator>()) a->Play(state);
}

bool ParseInt(std::string_view s, int& out) {
  // The whole text has to be a number: "12" passes, while "12a" and "" fail. A text such as "12a"
  // has already written 12 to out when it fails, so callers must go by the result and not by the
  // value.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Entry 0 of a record's linked objects, made to exist.
SceneObject& Link(ObjManager& r) {
  // A prop's entry 0 holds the cover lying on it, and a cover's entry 0 holds the prop beneath; an
  // empty entry means no partner. The reference points into myParts and lasts until that vector
  // changes size.
  if (r.myParts.empty()) r.myParts.resize(1);
  return r.myParts[0];
}

// Anchored y of the content when ShowPanel2Content sends it to its far end; 0 is the top.
constexpr float kPanel2End = 500;
constexpr float kPanel3End = 470;
constexpr float kEnableScrollDelay = 0.2f;

}  // namespace

void DressupManager::Reflect(platform::TypeBuilder<DressupManager>& t) {
  t.Field("settingsMngr", &DressupManager::settingsMngr)
      .Field("model", &DressupManager::model)
      .Field("panel2", &DressupManager::panel2)
      .Field("panel2S", &DressupManager::panel2S)
      .Field("panel3", &DressupManager::panel3)
      .Field("panel3S", &DressupManager::panel3S)
      .Field("p2BtnUp", &DressupManager::p2BtnUp)
      .Field("p2BtnDown", &DressupManager::p2BtnDown)
      .Field("p3BtnUp", &DressupManager::p3BtnUp)
      .Field("p3BtnUpS", &DressupManager::p3BtnUpS)
      .Field("p3BtnDown", &DressupManager::p3BtnDown)
      .Field("p3BtnDownS", &DressupManager::p3BtnDownS)
      .Field("panel2G1", &DressupManager::panel2G1)
      .Field("panel2G2", &DressupManager::panel2G2)
      .Field("Panel3PropsParent", &DressupManager::Panel3PropsParent)
      .Field("doneBtn", &DressupManager::doneBtn)
      .Field("rewardBtnsParent", &DressupManager::rewardBtnsParent)
      .Field("videoAdObj", &DressupManager::videoAdObj)
      .Field("hAd", &DressupManager::hAd)
      .Field("dressupBody", &DressupManager::dressupBody)
      .Field("dressupHand", &DressupManager::dressupHand)
      .Field("panel2Content", &DressupManager::panel2Content)
      .Field("panel3Content", &DressupManager::panel3Content)
      .Field("panel3PropsCount", &DressupManager::panel3PropsCount)
      .Field("hitValue", &DressupManager::hitValue)
      .Field("levelMode", &DressupManager::levelMode)
      .Field("isRewardAvailable", &DressupManager::isRewardAvailable)
      .Field("isScrollAvailable", &DressupManager::isScrollAvailable)
      .Field("isSpriteSavable", &DressupManager::isSpriteSavable)
      .Field("modelParts", &DressupManager::modelParts)
      .Field("popups", &DressupManager::popups)
      .Field("nextBtn", &DressupManager::nextBtn)
      .Field("modelPartImgs", &DressupManager::modelPartImgs)
      .Field("p3Groups", &DressupManager::p3Groups)
      .Field("particles", &DressupManager::particles)
      .Field("rewardIds", &DressupManager::rewardIds)
      .Field("rewardChecks", &DressupManager::rewardChecks)
      .Field("nonDragableIds", &DressupManager::nonDragableIds)
      .Field("modelPropsSpr", &DressupManager::modelPropsSpr)
      .Field("panel3PropsSpr", &DressupManager::panel3PropsSpr)
      .Field("dressupBodySpr", &DressupManager::dressupBodySpr)
      .Field("dressupHandSpr", &DressupManager::dressupHandSpr)
      .Field("hintHand", &DressupManager::hintHand)
      .Field("hintFirst", &DressupManager::hintFirst)
      .Field("noOfPartCompleted", &DressupManager::noOfPartCompleted)
      .Field("P3PropsCount", &DressupManager::P3PropsCount)
      .Field("p3ContentPropsCount", &DressupManager::p3ContentPropsCount)
      .Field("curP3GID", &DressupManager::curP3GID)
      .Field("curPartID", &DressupManager::curPartID)
      .Field("curItemCount", &DressupManager::curItemCount)
      .Field("rewardBtnCount", &DressupManager::rewardBtnCount)
      .Field("startPos", &DressupManager::startPos)
      .Field("isVideoAdAvailable", &DressupManager::isVideoAdAvailable)
      .Field("scrollable", &DressupManager::scrollable)
      .Field("curObj", &DressupManager::curObj)
      .Field("curRewardBtn", &DressupManager::curRewardBtn)
      .Field("rewardBtns", &DressupManager::rewardBtns)
      .ReadOnly("isPartsCompleted", &DressupManager::PartsCompleted)
      .Field("panel3PropsImg", &DressupManager::panel3PropsImg)
      .Field("videoAdsMngr", &DressupManager::videoAdsMngr)
      .Op("BeginDrag", &DressupManager::BeginDrag)
      .Op("OnDrag", &DressupManager::OnDrag)
      .Op("EndDrag", &DressupManager::EndDrag)
      .Op("OnClick", &DressupManager::OnClick)
      .Op("LevelFinished", &DressupManager::LevelFinished)
      .Op("ShowPanel2Group", &DressupManager::ShowPanel2Group)
      .Op("ShowPanel2Content", &DressupManager::ShowPanel2Content)
      .Op("ShowPanel3Content", &DressupManager::ShowPanel3Content)
      .Op("EnableScroll", &DressupManager::EnableScroll)
      .Op("Scroll2", &DressupManager::Scroll2)
      .Op("Scroll3", &DressupManager::Scroll3)
      .Op("ShowPanel3Props", &DressupManager::ShowPanel3Props)
      .Op("UnlockReward", &DressupManager::UnlockReward)
      .Op("PlayVideoAds", &DressupManager::PlayVideoAds)
      .Op("VideoAdAvailable", &DressupManager::VideoAdAvailable)
      .Op("VideoAdComplete", &DressupManager::VideoAdComplete)
      .Op("ShowHint", &DressupManager::ShowHint);
}

// ---------------------------------------------------------------- helpers

ObjManager* DressupManager::Record(const SceneObject& obj, const char* what) const {
  // Logs both an empty object and one without the component. Where a missing record is no reason
  // for a log line, as in ShowHint and DragCheck, the component is asked for directly.
  ObjManager* r = obj ? obj.GetComponent<ObjManager>() : nullptr;
  if (!r)
    platform::Log::Write(std::string("DressupManager: the ") + what + " '" + (obj ? obj.Path() : std::string("none")) +
                         "' has no ObjManager record");
  return r;
}

SceneObject DressupManager::PropsParent() const { return isScrollAvailable ? panel3Content : Panel3PropsParent; }

void DressupManager::PlayParticle(std::size_t n, const SceneObject& at) {
  if (n >= particles.size() || !particles[n]) return;
  SceneObject o = particles[n]->Object();
  if (at) EM::SetPosition(o, at);
  // The object is switched off first so that an effect already on starts anew. An empty place
  // leaves the effect where it is.
  o.SetActive(false);
  o.SetActive(true);
  particles[n]->Play();
}

// Each part has a text in p3Groups with one character per page, so its length is the number of
// pages. A part outside the list has none.
int DressupManager::PageDigits() const {
  if (curPartID < 0 || curPartID >= static_cast<int>(p3Groups.size())) return 0;
  return static_cast<int>(p3Groups[static_cast<std::size_t>(curPartID)].size());
}

int DressupManager::DigitAt(int page) const {
  if (page < 0 || page >= PageDigits()) return 0;
  const char c = p3Groups[static_cast<std::size_t>(curPartID)][static_cast<std::size_t>(page)];
  // The character is the number of props on that page: in "653" page 1 holds 5. A page can thus
  // hold nine at most, and a character that is no digit counts as an empty page.
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// ---------------------------------------------------------------- scene start

void DressupManager::Start() {
  hAd = SceneObject::Find("housead300x250");
  // One flag for each model part; LevelDoneCheck compares its count with this size, so the list
  // has to be sized before the first drop.
  isPartsCompleted.assign(modelParts.size(), false);
  P3PropsCount = Panel3PropsParent ? Panel3PropsParent.ChildCount() : 0;
  // Counted before RewardCheck moves covers in under the same parent. SetPanel3PropsSprites uses
  // this as the number of pictures per part, and a later count would include the covers.
  p3ContentPropsCount = panel3Content ? panel3Content.ChildCount() : 0;
  Show(panel3, false);
  Show(panel3S, false);
  LevelInitiate();
  if (isRewardAvailable) {
    InitiateVideoAds();
    RewardSetup();
  }
  const int c = CommonManager::curCharacter;
  auto pick = [c](const std::vector<platform::Sprite>& sprs, const char* what) -> platform::Sprite {
    if (c >= 0 && c < static_cast<int>(sprs.size())) return sprs[static_cast<std::size_t>(c)];
    platform::Log::Write(std::string("DressupManager: no ") + what + " picture for character " + std::to_string(c));
    return {};
  };
  // A character without a picture keeps the one the scene gave.
  auto dressIn = [&](const SceneObject& o, const std::vector<platform::Sprite>& sprs, const char* what) {
    if (!o) return;
    if (platform::Sprite s = pick(sprs, what)) EM::SetSprite(o, s, 100);
  };
  if (levelMode == "Dress") {
    dressIn(dressupBody, dressupBodySpr, "body");
    dressIn(dressupHand, dressupHandSpr, "hand");
    SetModelSprites();
  } else if (levelMode == "Makeup") {
    dressIn(dressupBody, dressupBodySpr, "body");
  }
  RestartHint();
}

void DressupManager::RestartHint(bool again) {
  // The pending call is dropped first, so each player action starts the wait over. BeginDrag
  // passes false to keep the hand away during a drag, and once finished_ is set no new hint is
  // planned.
  CancelInvoke("ShowHint");
  if (hintHand && hintHand.ActiveSelf()) EM::HideHand(hintHand);
  if (again && hintHand && !finished_) Invoke("ShowHint", kHintDelay);
}

void DressupManager::ShowHint() {
  if (!hintHand || finished_) return;
  // While a popup is open the hint only waits again. Otherwise the order is the done button, then
  // the first free prop of the open panel, then hintFirst. After that no repeat is planned here;
  // the next action that calls RestartHint does it.
  for (const auto& p : popups)
    if (p && p.ActiveInHierarchy()) {
      Invoke("ShowHint", kHintDelay);
      return;
    }
  if (doneBtn && doneBtn.ActiveInHierarchy()) {
    EM::arrowhandAnim(hintHand, doneBtn, doneBtn, 1);
    return;
  }
  const SceneObject shown = isScrollAvailable ? panel3S : panel3;
  const bool partOk = curPartID >= 0 && curPartID < static_cast<int>(modelParts.size());
  if (shown && shown.ActiveInHierarchy() && partOk) {
    for (int i = 0; i < curItemCount && i < static_cast<int>(panel3PropsImg.size()); ++i) {
      const SceneObject& btn = panel3PropsImg[static_cast<std::size_t>(i)];
      const auto* r = btn ? btn.GetComponent<ObjManager>() : nullptr;
      // A covered or fixed prop is not the one to show.
      if (!btn.ActiveInHierarchy() || !r || !r->isDragable || (!r->myParts.empty() && r->myParts[0])) continue;
      EM::arrowhandAnim(hintHand, btn, modelParts[static_cast<std::size_t>(curPartID)], 1.5f);
      return;
    }
  }
  if (hintFirst && hintFirst.ActiveInHierarchy()) EM::arrowhandAnim(hintHand, hintFirst, hintFirst, 1);
}

void DressupManager::LevelInitiate() {
  panel3PropsImg.clear();
  if (isScrollAvailable) {
    // In either layout the order of the children fixes each button's index. This list keeps that
    // order when EndDrag or RewardCheck later changes the siblings.
    if (panel3Content) panel3PropsImg = panel3Content.Children();
    scrollable = true;
    Show(panel2S, true);
    Show(panel2, false);
    if (rewardBtnsParent && panel3S) rewardBtnsParent.SetParent(panel3S);
  } else {
    if (Panel3PropsParent) panel3PropsImg = Panel3PropsParent.Children();
    Show(panel2S, false);
    Show(panel2, true);
    if (rewardBtnsParent && panel3) rewardBtnsParent.SetParent(panel3);
  }
  rewardBtns = rewardBtnsParent ? rewardBtnsParent.Children() : std::vector<SceneObject>{};
  // Panel pictures share indices with the model pictures. A gap in the panel list, or a list that
  // is too short, is filled with the model's picture of the same index, so a scene need only give
  // the icons that differ.
  if (panel3PropsSpr.size() < modelPropsSpr.size()) panel3PropsSpr.resize(modelPropsSpr.size());
  for (std::size_t i = 0; i < modelPropsSpr.size(); ++i)
    if (!panel3PropsSpr[i]) panel3PropsSpr[i] = modelPropsSpr[i];

  if (Panel3PropsParent) CommonManager::parentStartY = Panel3PropsParent.GetTransform().LocalPosition().y;
  CommonManager::Btns.assign(panel3PropsImg.begin(),
                             panel3PropsImg.begin() +
                                 static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, panel3PropsImg.size())));
  CommonManager::panel3 = panel3;
  CommonManager::resize = Panel3PropsParent;
  if (isSpriteSavable) SetModelSprites();
}

void DressupManager::SetModelSprites() {
  // Slots and images are paired by index up to the shorter list, and an empty slot leaves its
  // image as it was.
  for (std::size_t i = 0; i < modelPartImgs.size() && i < CommonManager::dress.size(); ++i) {
    const platform::Sprite& s = CommonManager::dress[i];
    if (!s || !modelPartImgs[i]) continue;
    if (auto* img = modelPartImgs[i].GetComponent<platform::Image>()) img->sprite = s;
  }
}

// ---------------------------------------------------------------- drag and drop

void DressupManager::BeginDrag(SceneObject obj) {
  RestartHint(false);
  curObj = obj;
  curObjMngr = Record(obj, "prop");
  if (!curObjMngr || !curObjMngr->isDragable) return;
  // The place is noted before the move to the model, and EndDrag puts it back after the prop has
  // its panel parent again. curObj is set even for a fixed prop, so the other two drag methods
  // repeat the isDragable test.
  startPos = obj.GetTransform().Position();
  if (model) obj.SetParent(model, true);
}

void DressupManager::OnDrag() {
  if (curObjMngr && curObjMngr->isDragable && curObj) EM::getMousePosition(curObj);
}

void DressupManager::EndDrag() {
  // The dragged prop is only a sample: it goes back to its panel whether or not it hit, and the
  // model part takes its picture.
  RestartHint();
  if (!curObjMngr || !curObjMngr->isDragable || !curObj) return;
  if (SceneObject parent = PropsParent()) {
    curObj.SetParent(parent, true);
    curObj.SetAsLastSibling();
  }
  if (settingsMngr) settingsMngr->StopSounds();
  // SetPanel3PropsSprites set the name to the picture index. The reset to -1 discards a value left
  // by a half-read name.
  int prop = -1;
  if (!ParseInt(curObj.Name(), prop)) prop = -1;

  const bool partOk = curPartID >= 0 && curPartID < static_cast<int>(modelParts.size()) &&
                      modelParts[static_cast<std::size_t>(curPartID)];
  // The drop is measured against the part chosen in the panel only, even if the prop lies nearer
  // to another. The distance has to be below hitValue, not equal to it.
  if (partOk && EM::getDistance(modelParts[static_cast<std::size_t>(curPartID)], curObj) < hitValue) {
    const auto part = static_cast<std::size_t>(curPartID);
    // In Dress mode parts 4 and 5 form a pair that excludes part 6. A drop on part 4 hides part 6
    // and shows both 4 and 5, and a drop on part 6 hides the pair. Scenes with six parts or fewer
    // skip this, which keeps index 6 in range.
    if (levelMode == "Dress" && modelParts.size() > 6) {
      if (curPartID == 4 || curPartID == 5) {
        Show(modelParts[6], false);
        Show(modelParts[4], true);
        Show(modelParts[5], true);
      } else if (curPartID == 6) {
        Show(modelParts[4], false);
        Show(modelParts[5], false);
      }
    }
    const SceneObject& target = modelParts[part];
    if (prop >= 0 && prop < static_cast<int>(modelPropsSpr.size())) {
      if (auto* img = target.GetComponent<platform::Image>())
        img->sprite = modelPropsSpr[static_cast<std::size_t>(prop)];
    } else {
      platform::Log::Write("DressupManager: prop '" + curObj.Name() + "' has no model picture");
    }
    target.SetActive(true);
    PlayParticle(0, target);
    // The restore reads a slot back into the image of the same part; a slot that belongs
    // to another layer (the carried dress in the make-up scene) keeps its picture.
    if (isSpriteSavable && part < CommonManager::dress.size() && part < modelPartImgs.size() &&
        modelPartImgs[part] == target) {
      if (auto* img = target.GetComponent<platform::Image>()) CommonManager::dress[part] = img->sprite;
    }
    if (settingsMngr) settingsMngr->RevealSnd();
    LevelDoneCheck();
  }
  curObj.GetTransform().SetPosition(startPos);
}

void DressupManager::OnClick(SceneObject obj) {
  curObj = obj;
  curObjMngr = Record(obj, "prop");
  if (curObjMngr && !curObjMngr->isDragable) platform::Log::Write("On click " + std::to_string(curObjMngr->myID));
}

void DressupManager::LevelDoneCheck() {
  noOfPartCompleted = 0;
  if (curPartID >= 0 && curPartID < static_cast<int>(isPartsCompleted.size()))
    isPartsCompleted[static_cast<std::size_t>(curPartID)] = true;
  // Counting the flags anew keeps a part that is dressed twice from counting twice: with 7 parts,
  // two drops on part 3 still give 1. Once all flags are set, each further drop that hits calls
  // LevelDone again.
  noOfPartCompleted = static_cast<int>(std::count(isPartsCompleted.begin(), isPartsCompleted.end(), true));
  if (noOfPartCompleted >= static_cast<int>(isPartsCompleted.size())) LevelDone();
}

void DressupManager::LevelDone() {
  platform::Log::Write("Level Done");
  Show(doneBtn, true);
}

void DressupManager::LevelFinished() {
  // Set before RestartHint so that neither it nor a late ShowHint brings the hand back.
  finished_ = true;
  RestartHint(false);
  Show(doneBtn, false);
  if (CommonManager::GameMode == "Story") {
    if (!nextBtn.empty()) Show(nextBtn[0], true);
  } else if (CommonManager::GameMode == "Level") {
    if (nextBtn.size() > 1) Show(nextBtn[1], true);
  }
  if (particles.size() > 2 && particles[2]) particles[2]->Object().SetActive(true);
  if (settingsMngr) settingsMngr->LevelFinishSnd();
  PlayState(panel2, "Pane2AnimR");
  PlayState(panel3, "Pane3AnimR");
  if (settingsMngr) settingsMngr->BtnClickSnd();
  if (hAd) {
    hAd.SetActive(true);
    if (hAd.GetComponent<platform::CanvasGroup>()) EM::VisibleObj(hAd, true);
  }
}

// ---------------------------------------------------------------- panels

void DressupManager::ShowPanel2Group(int n) {
  RestartHint();
  if (n == 0) {
    Show(panel2G1, true);
    Show(panel2G2, false);
  } else if (n == 1) {
    Show(panel2G1, false);
    Show(panel2G2, true);
  }
  if (settingsMngr) settingsMngr->BtnClickSnd();
}

namespace {

// Puts the content at the top (0) or the given end and keeps the panel's scroll bar in step.
void JumpContent(const SceneObject& content, float y) {
  if (!content) return;
  auto* rt = content.GetComponent<platform::RectTransform>();
  if (!rt) {
    platform::Log::Write("DressupManager: the scrolled content '" + content.Path() + "' has no rectangle");
    return;
  }
  rt->SetAnchoredPosition({rt->AnchoredPosition().x, y});
  // Reading the normalized position and writing it back is not idle: the write passes the new
  // place on to the scroll view after the content was moved directly.
  if (SceneObject view = content.Parent())
    if (auto* sr = view.GetComponent<platform::ScrollRect>())
      sr->SetVerticalNormalizedPosition(sr->VerticalNormalizedPosition());
}

}  // namespace

void DressupManager::ShowPanel2Content(int n) {
  // Scroll2 is held off while the content jumps, so a change of the bar can't overrule the arrows
  // set here; EnableScroll lifts this after the delay. At the end (n not 0) only the up arrow
  // shows, at the top only the down arrow.
  scrollable = false;
  JumpContent(panel2Content, n != 0 ? kPanel2End : 0);
  Show(n != 0 ? p2BtnDown : p2BtnUp, false);
  Show(n != 0 ? p2BtnUp : p2BtnDown, true);
  Invoke("EnableScroll", kEnableScrollDelay);
  if (settingsMngr) settingsMngr->BtnClickSnd();
}

void DressupManager::ShowPanel3Content(int n) {
  scrollable = false;
  JumpContent(panel3Content, n != 0 ? kPanel3End : 0);
  Show(n != 0 ? p3BtnDownS : p3BtnUpS, false);
  Show(n != 0 ? p3BtnUpS : p3BtnDownS, true);
  Invoke("EnableScroll", kEnableScrollDelay);
  if (settingsMngr) settingsMngr->BtnClickSnd();
}

void DressupManager::EnableScroll() { scrollable = true; }

void DressupManager::ScrollButtons(float v, const SceneObject& up, const SceneObject& down) {
  // The value is high at the top and low at the end: 0.8 leaves only the down arrow, 0.5 shows
  // both, and 0.1 leaves only the up arrow.
  if (v > 0.7f) {
    Show(down, true);
    Show(up, false);
  } else if (v >= 0.3f) {
    Show(down, true);
    Show(up, true);
  } else {
    Show(down, false);
    Show(up, true);
  }
}

void DressupManager::Scroll2(SceneObject scrl) {
  if (!scrollable) return;
  auto* bar = scrl ? scrl.GetComponent<platform::Scrollbar>() : nullptr;
  if (!bar) {
    platform::Log::Write("DressupManager: Scroll2 was not given a scroll bar");
    return;
  }
  ScrollButtons(bar->Value(), p2BtnUp, p2BtnDown);
}

void DressupManager::Scroll3(SceneObject scrl) {
  if (!scrollable) return;
  auto* bar = scrl ? scrl.GetComponent<platform::Scrollbar>() : nullptr;
  if (!bar) {
    platform::Log::Write("DressupManager: Scroll3 was not given a scroll bar");
    return;
  }
  ScrollButtons(bar->Value(), p3BtnUpS, p3BtnDownS);
}

int DressupManager::ValueCheck(float ft) {
  if (ft < 0.3f) return 2;
  if (ft <= 0.7f) return 1;
  return 0;
}

void DressupManager::ShowPanel3Props(int partID) {
  RestartHint();
  // A part number opens that part at page 0. With -1 the panel turns to the next page and with -2
  // to the previous one, and curPartID stays; other negative values fill the current page again.
  if (partID >= 0) {
    curP3GID = 0;
    curPartID = partID;
  } else if (partID == -2) {
    --curP3GID;
  } else if (partID == -1) {
    ++curP3GID;
  }
  // Clears what the last page left: covers go back to their store and lose their link, and buttons
  // become draggable and hidden. Without this a button reused for a free prop would keep an old
  // cover or a fixed state.
  for (std::size_t i = 0; i < panel3PropsImg.size(); ++i) {
    if (i < rewardBtns.size() && rewardBtns[i]) {
      const SceneObject& cover = rewardBtns[i];
      cover.SetActive(false);
      if (rewardBtnsParent) cover.SetParent(rewardBtnsParent);
      if (ObjManager* r = Record(cover, "cover")) Link(*r) = SceneObject();
    }
    const SceneObject& btn = panel3PropsImg[i];
    if (!btn) continue;
    if (ObjManager* r = Record(btn, "prop")) r->isDragable = true;
    EM::EnableDrag(btn, true);
    btn.SetActive(false);
  }
  // The order matters: this call gives the shown buttons their myID, and RewardCheck and DragCheck
  // find locked and fixed props by that number.
  SetPanel3PropsSprites(partID);
  RewardCheck();
  DragCheck();
  SceneObject shown;
  if (isScrollAvailable) {
    shown = panel3S;
  } else {
    // With "653" last is 2: page 0 offers only the down arrow, page 1 both and page 2 only the up
    // arrow.
    const int last = PageDigits() - 1;
    if (last <= 0) {
      // One page only: no page to turn to either way.
      Show(p3BtnDown, false);
      Show(p3BtnUp, false);
    } else if (curP3GID == 0) {
      Show(p3BtnDown, true);
      Show(p3BtnUp, false);
    } else if (curP3GID == last) {
      Show(p3BtnDown, false);
      Show(p3BtnUp, true);
    } else {
      Show(p3BtnDown, true);
      Show(p3BtnUp, true);
    }
    shown = panel3;
  }
  Show(shown, true);
  PlayState(shown, "Pane3Anim");
  if (settingsMngr) settingsMngr->BtnClickSnd();
}

void DressupManager::SetPanel3PropsSprites(int /*partID*/) {
  int first = 0;
  if (isScrollAvailable) {
    curItemCount = static_cast<int>(panel3PropsImg.size());
    first = curPartID * p3ContentPropsCount;
  } else {
    curItemCount = DigitAt(curP3GID);
    int before = 0;
    for (int g = 0; g < curP3GID && g < PageDigits(); ++g) before += DigitAt(g);
    // Parts start panel3PropsCount pictures apart, and the part's earlier pages are added. With
    // "653", panel3PropsCount 14, part 2 and page 1, first is 6 + 28 = 34, so the five buttons get
    // pictures 34 to 38.
    first = before + curPartID * panel3PropsCount;
  }
  if (curItemCount > static_cast<int>(panel3PropsImg.size())) {
    platform::Log::Write("DressupManager: page " + std::to_string(curP3GID) + " of part " + std::to_string(curPartID) +
                         " has " + std::to_string(curItemCount) + " props but the panel has " +
                         std::to_string(panel3PropsImg.size()) + " buttons");
    curItemCount = static_cast<int>(panel3PropsImg.size());
  }
  for (int i = 0; i < curItemCount; ++i) {
    const int k = first + i;
    if (k < 0 || k >= static_cast<int>(panel3PropsSpr.size()) || !panel3PropsSpr[static_cast<std::size_t>(k)]) continue;
    const SceneObject& btn = panel3PropsImg[static_cast<std::size_t>(i)];
    ObjManager* r = Record(btn, "prop");
    if (!r) continue;
    const platform::Sprite& spr = panel3PropsSpr[static_cast<std::size_t>(k)];
    if (levelMode != "Decor") {
      CommonManager::SetSpriteG(btn, spr);
    } else {
      float ratio = 100;
      if (curPartID == 0 || curPartID == 4 || curPartID == 5) ratio = 50;
      else if (curPartID == 1) ratio = 20;
      else if (curPartID == 6) ratio = 10;
      CommonManager::SetSprite(btn, spr, ratio);
    }
    // The picture index is stored twice: EndDrag reads it from the name, while the reward and drag
    // checks read myID, so both must be set together.
    r->myID = k;
    btn.SetName(std::to_string(k));
    btn.SetActive(true);
  }
  if (levelMode != "Decor") CommonManager::checkHeight();
}

void DressupManager::DragCheck() {
  // nonDragableIds holds picture indices, not button places, so the search goes by myID. The mark
  // lasts until ShowPanel3Props resets the buttons for the next page.
  for (int id : nonDragableIds) {
    for (int i = 0; i < curItemCount && i < static_cast<int>(panel3PropsImg.size()); ++i) {
      const SceneObject& btn = panel3PropsImg[static_cast<std::size_t>(i)];
      ObjManager* r = btn ? btn.GetComponent<ObjManager>() : nullptr;
      if (r && r->myID == id) {
        r->isDragable = false;
        break;
      }
    }
  }
}

// ---------------------------------------------------------------- locked props

void DressupManager::InitiateVideoAds() {
  if (!videoAdObj) return;
  videoAdsMngr = platform::Ref<VideoAdsManager>(videoAdObj.GetComponent<VideoAdsManager>());
  // Off and on again, so that its listener starts afresh in this scene.
  videoAdObj.SetActive(false);
  videoAdObj.SetActive(true);
}

void DressupManager::RewardSetup() {
  if (!isRewardAvailable) return;
  // rewardChecks runs beside rewardIds: entry j is 0 while the prop with id rewardIds[j] is locked
  // and 1 once it is unlocked. RewardUnlock stores under the same RewardKey(j) that is read here.
  rewardChecks.assign(rewardIds.size(), 0);
  for (std::size_t j = 0; j < rewardIds.size(); ++j)
    rewardChecks[j] = platform::StoredSettings::GetInt(RewardKey(j), 0);
}

void DressupManager::RewardCheck() {
  if (!isRewardAvailable) return;
  // Covers are handed out in order, one for each locked prop on the page. With rewardIds {5, 12},
  // rewardChecks {1, 0} and a page of pictures 10 to 14, only the button for 12 is covered, by
  // rewardBtns[0].
  rewardBtnCount = 0;
  for (int i = 0; i < curItemCount && i < static_cast<int>(panel3PropsImg.size()); ++i) {
    const SceneObject& btn = panel3PropsImg[static_cast<std::size_t>(i)];
    ObjManager* r = btn ? btn.GetComponent<ObjManager>() : nullptr;
    if (!r) continue;
    auto it = std::find(rewardIds.begin(), rewardIds.end(), r->myID);
    if (it == rewardIds.end()) continue;
    const auto j = static_cast<std::size_t>(it - rewardIds.begin());
    if (j < rewardChecks.size() && rewardChecks[j] != 0) continue;
    if (rewardBtnCount >= static_cast<int>(rewardBtns.size()) ||
        !rewardBtns[static_cast<std::size_t>(rewardBtnCount)]) {
      platform::Log::Write("DressupManager: no cover left for locked prop " + std::to_string(r->myID));
      continue;
    }
    const SceneObject& c = rewardBtns[static_cast<std::size_t>(rewardBtnCount)];
    if (SceneObject parent = PropsParent()) c.SetParent(parent);
    c.SetName("Reward" + std::to_string(r->myID));
    if (ObjManager* cr = Record(c, "cover")) {
      cr->myID = r->myID;
      // Both ends are linked: RewardUnlock goes from the cover to its prop, and ShowHint knows a
      // covered prop by the link back.
      Link(*cr) = btn;
    }
    c.SetActive(true);
    c.SetAsLastSibling();
    EM::SetPosition(c, btn);
    EM::EnableDrag(btn, false);
    Link(*r) = c;
    ++rewardBtnCount;
  }
}

void DressupManager::UnlockReward(SceneObject obj) {
  RestartHint();
  // The cover is kept until the video is over, since VideoAdComplete gets no argument that names
  // it.
  curRewardBtn = obj;
  VideoAdHandler* gateway = VideoAdHandler::Instance.Get();
  if (gateway && gateway->IsRewardedVideoAvailable()) {
    if (!popups.empty()) Show(popups[0], true);
    return;
  }
  // With no video ready one is asked for now, and the second popup opens instead of the first;
  // nothing is unlocked on this path.
  if (Vesk_MediationHandler* h = Vesk_MediationHandler::Instance.Get()) h->RequestRewardBasedVideo();
  if (popups.size() > 1) Show(popups[1], true);
}

void DressupManager::PlayVideoAds() {
  if (!popups.empty()) Show(popups[0], false);
  VideoAdHandler* gateway = VideoAdHandler::Instance.Get();
  if (!gateway) {
    platform::Log::Write("DressupManager: no VideoAdHandler in this run; no video shown");
    return;
  }
  // The reward may arrive after this scene is gone; then there is nothing to unlock.
  gateway->ShowRewardVideo([self = platform::Ref<DressupManager>(this)] {
    if (DressupManager* m = self.Get()) m->VideoAdComplete();
  });
}

void DressupManager::VideoAdAvailable() {
  isVideoAdAvailable = true;
  platform::Log::Write("Video Available");
}

void DressupManager::VideoAdComplete() { RewardUnlock(curRewardBtn); }

void DressupManager::RewardUnlock(SceneObject rewdBtn) {
  objMngr = rewdBtn ? Record(rewdBtn, "cover") : nullptr;
  if (!objMngr) return;
  auto it = std::find(rewardIds.begin(), rewardIds.end(), objMngr->myID);
  // The unlock goes into both the list and the stored settings, so the next page turn and a later
  // RewardSetup find the prop free. The resize covers a list that RewardSetup has not filled.
  if (it != rewardIds.end()) {
    const auto j = static_cast<std::size_t>(it - rewardIds.begin());
    if (rewardChecks.size() < rewardIds.size()) rewardChecks.resize(rewardIds.size());
    rewardChecks[j] = 1;
    platform::StoredSettings::SetInt(RewardKey(j), 1);
  }
  // Taken as a separate handle, because the cover's own link is emptied further down while the
  // prop is still needed.
  SceneObject prop = Link(*objMngr);
  PlayParticle(1, prop);
  SceneObject cover = objMngr->btn ? objMngr->btn : rewdBtn;
  cover.SetName("Reward-1");
  cover.SetActive(false);
  if (rewardBtnsParent) cover.SetParent(rewardBtnsParent);
  if (prop) {
    EM::EnableDrag(prop, true);
    if (ObjManager* pr = Record(prop, "prop")) Link(*pr) = SceneObject();
  }
  Link(*objMngr) = SceneObject();
  // The cover now stands for no prop: its number is -1 and its link is empty until RewardCheck
  // hands it out again.
  objMngr->myID = -1;
  if (settingsMngr) settingsMngr->RevealSnd();
}

}  // namespace game
