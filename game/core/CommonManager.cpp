/*
 * Keeps the state that scenes share in static members and offers static helpers that work on it.
 * Coins and completed levels go through StoredSettings, while the rest lives in memory. Run-time
 * objects are built by CreateSceneObject, which GenerateMoney calls for each piece. For the button
 * column, Btns, panel3 and, if used, resize and parentStartY must be filled in first; checkHeight
 * then measures and shrinks the buttons and ends by calling setPosition, which relies on the
 * btnHeight and btnSpace it left.
 */
#include "game/core/CommonManager.h"

#include <algorithm>
#include <cmath>

#include "game/core/ExtensionMethods.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/media/Animator.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/settings/StoredSettings.h"

namespace game {

using platform::StoredSettings;

// The state is static and has no pointer to member, so each item is exposed through a pair of
// instance accessors.
void CommonManager::Reflect(platform::TypeBuilder<CommonManager>& t) {
  t.Property("GameMode", &CommonManager::GetGameMode, &CommonManager::SetGameMode)
      .Property("curCharacter", &CommonManager::GetCurCharacter, &CommonManager::SetCurCharacter)
      .Property("isPillowDesignReady", &CommonManager::GetPillowDesignReady, &CommonManager::SetPillowDesignReady)
      .Property("pillowSprs", &CommonManager::GetPillowSprs, &CommonManager::SetPillowSprs)
      .Property("objSprs", &CommonManager::GetObjSprs, &CommonManager::SetObjSprs)
      .Property("objPos", &CommonManager::GetObjPos, &CommonManager::SetObjPos)
      .Property("objCount", &CommonManager::GetObjCount, &CommonManager::SetObjCount)
      .Op("AddCoins", &CommonManager::AddCoins)
      .Op("RemoveCoins", &CommonManager::RemoveCoins)
      .Op("UpdateLevels", &CommonManager::UpdateLevels);
}

void CommonManager::AddCoins(int n) {
  // Wraps like the 32-bit sum it stands for instead of overflowing.
  StoredSettings::SetInt("CoinCount", static_cast<int>(static_cast<unsigned>(StoredSettings::GetInt("CoinCount", 0)) +
                                                       static_cast<unsigned>(n)));
}

void CommonManager::RemoveCoins(int n) {
  // The balance is not compared with n: removing 30 from 20 stores -10, so a caller that needs
  // enough coins has to check first.
  StoredSettings::SetInt("CoinCount", static_cast<int>(static_cast<unsigned>(StoredSettings::GetInt("CoinCount", 0)) -
                                                       static_cast<unsigned>(n)));
}

void CommonManager::UpdateLevels(int n) {
  if (n < 0 || n >= static_cast<int>(levelsComplete.size())) {
    platform::Log::Write("UpdateLevels: level " + std::to_string(n) + " is outside 0 .. 17");
    return;
  }
  std::string s = StoredSettings::GetString("Level", "");
  platform::Log::Write(std::to_string(levelsComplete.size()));
  // The stored string holds one character per level and overrides the copy in memory for the
  // places it covers; places beyond its end keep what memory has.
  for (std::size_t i = 0; i < s.size() && i < levelsComplete.size(); ++i) levelsComplete[i] = std::string(1, s[i]);
  levelsComplete[static_cast<std::size_t>(n)] = "1";
  // A level never marked before its place reads as "0", so the "1" lands at position n.
  std::size_t last = 0;
  // The string ends at the last marked level. With "1" stored and level 3 added, last is 4 and the
  // two empty places between are filled, giving "1001".
  for (std::size_t i = 0; i < levelsComplete.size(); ++i)
    if (!levelsComplete[i].empty()) last = i + 1;
  std::string joined;
  for (std::size_t i = 0; i < last; ++i) joined += levelsComplete[i].empty() ? "0" : levelsComplete[i];
  StoredSettings::SetString("Level", joined);
  platform::Log::Write("STR " + joined);
}

platform::Animator* CommonManager::EyeControl(platform::Animator* ac, const std::string& stateName) {
  // A null animator is passed straight back.
  if (ac && ac->CurrentStateName() != stateName) ac->Play(stateName, 0, 0);
  return ac;
}

// The same permutation as the scene helpers draw.
std::vector<int>& CommonManager::GenerateRandArray1(std::vector<int>& ary, int maxN) {
  return ExtensionMethods::GenerateRandArray(ary, maxN);
}

CommonManager::SceneObject CommonManager::SetSprite(const SceneObject& obj, const platform::Sprite& spr, float ratio) {
  return ExtensionMethods::SetSprite(obj, spr, ratio);
}

CommonManager::SceneObject CommonManager::CreateSceneObject(const SceneObject& obj, const platform::Sprite& spr,
                                                            const platform::Vec3& pos, const SceneObject& parentObj,
                                                            int /*itemID*/, float ratio, int /*groupID*/) {
  SceneObject clone = SceneObject::Instantiate(obj);
  clone.GetTransform().SetPosition(pos);
  clone.GetTransform().SetEulerAngles({0, 0, 0});
  // The true asks to keep the world placement, so the position set above survives the move under
  // the parent.
  clone.SetParent(parentObj, true);
  // Set after the parenting, because keeping the world placement can alter the local scale.
  clone.GetTransform().SetLocalScale(platform::Vec3::One());
  // The template may be an inactive object, so the clone is switched on explicitly.
  clone.SetActive(true);
  SetSprite(clone, spr, ratio);
  return clone;
}

std::vector<CommonManager::SceneObject> CommonManager::GenerateMoney(int totalValue, const SceneObject& runTimeObj,
                                                                     const std::vector<platform::Sprite>& moneySprs,
                                                                     const std::vector<int>& moneyVal,
                                                                     const SceneObject& parentObj, float spriteRatio) {
  std::vector<SceneObject> pieces;
  // A denomination below 1 would never leave the inner loop; a missing sprite would be
  // read past the end. Either makes no money at all rather than hanging or crashing.
  for (std::size_t i = 0; i < moneyVal.size(); ++i) {
    if (moneyVal[i] < 1) {
      platform::Log::Write("GenerateMoney: denomination " + std::to_string(i) + " is " + std::to_string(moneyVal[i]) +
                           "; every denomination must be at least 1, no money laid out");
      return pieces;
    }
  }
  if (moneySprs.size() < moneyVal.size()) {
    platform::Log::Write("GenerateMoney: " + std::to_string(moneyVal.size()) + " denominations but only " +
                         std::to_string(moneySprs.size()) + " sprites, no money laid out");
    return pieces;
  }
  int remaining = totalValue;
  // Runs from the last denomination down, so moneyVal has to be ascending for the largest pieces
  // to come first. 18 over {1, 5, 10} becomes 10, 5, 1, 1, 1. A rest smaller than the smallest
  // denomination is not laid out.
  for (std::size_t k = moneyVal.size(); k-- > 0 && remaining >= 1;) {
    while (remaining >= moneyVal[k]) {
      platform::Vec3 p = parentObj.GetTransform().Position();
      // The upper bound is excluded, so each offset is -1 or 0.
      const int dx = platform::Random::Range(-1, 1);
      const int dy = platform::Random::Range(-1, 1);
      remaining -= moneyVal[k];
      pieces.push_back(CreateSceneObject(runTimeObj, moneySprs[k],
                                         {p.x + static_cast<float>(dx), p.y + static_cast<float>(dy), p.z}, parentObj,
                                         -1, spriteRatio, -1));
    }
  }
  return pieces;
}

CommonManager::SceneObject CommonManager::SetSpriteG(const SceneObject& obj, const platform::Sprite& spr,
                                                     const SceneObject&, const SceneObject&,
                                                     const std::vector<SceneObject>&) {
  ExtensionMethods::SetSprite(obj, spr, 100);
  platform::Vec2 extent = spr.WorldSize();
  // The width is fixed at 130 and the height follows the sprite's shape, rounded down: 200 x 100
  // gives 65. A sprite without width gets height 0 instead of a division by zero.
  float h = extent.x > 0 ? std::floor(130.0f * extent.y / extent.x) : 0.0f;
  if (auto* rt = obj.GetComponent<platform::RectTransform>()) rt->SetSizeDelta({130.0f, h});
  return obj;
}

CommonManager::SceneObject CommonManager::resizeButtons(const SceneObject& obj, const platform::Rect& rect) {
  // One unit narrower, with the height in proportion and rounded down: 100 x 50 becomes 99 x 49.
  const float width = rect.width - 1;
  // width / (width / height), written so that a flat rectangle gives height 0, not NaN.
  const float height = rect.width > 0 ? std::floor(width * rect.height / rect.width) : 0.0f;
  if (auto* rt = obj.GetComponent<platform::RectTransform>()) rt->SetSizeDelta({width, height});
  return obj;
}

namespace {

// Accepts an empty object and gives null for it, so callers need a single test.
platform::RectTransform* RectOf(const platform::SceneObject& o) {
  return o ? o.GetComponent<platform::RectTransform>() : nullptr;
}

constexpr float kReservedAbove = 77;
// Least space per gap; checkHeight demands it on average over the gaps, including those above and
// below the column.
constexpr float kMinGap = 3;
// Buttons never shrink below this width: a panel too short for the column ends the
// shrinking here instead of looping for ever.
constexpr float kMinButtonWidth = 1;

}  // namespace

void CommonManager::checkHeight() {
  const std::size_t n = Btns.size();
  // pos has four places and the loop below writes one per button, so a longer column is refused.
  if (n == 0 || n > pos.size()) {
    platform::Log::Write("checkHeight: " + std::to_string(n) + " buttons; the column takes 1 to 4");
    return;
  }
  for (const auto& b : Btns) {
    // Checked for the whole column beforehand, because the fitting loop uses each rectangle
    // without a test.
    if (!RectOf(b)) {
      platform::Log::Write("checkHeight: a button of the column has no rectangle");
      return;
    }
  }
  auto* panel = RectOf(panel3);
  if (!panel) {
    platform::Log::Write("checkHeight: the panel has no rectangle");
    return;
  }
  const float H = panel->RectSize().y;
  // n buttons have n - 1 gaps between them plus one at either end.
  const float slots = static_cast<float>(n + 1);
  // Each round measures the column and, if it is too tall, takes one unit off the widths. With H =
  // 377 and two 100 x 150 buttons, the limit is 300 - 9 = 291; the heights total 300, 296, 292,
  // then 288, which fits and leaves a space of 12 / 3 = 4.
  for (;;) {
    btnHeight = 0;
    for (std::size_t i = 0; i < n; ++i) {
      platform::Vec2 size = RectOf(Btns[i])->SizeDelta();
      pos[i] = platform::Rect{-size.x / 2, -size.y / 2, size.x, size.y};
      btnHeight += size.y;
    }
    // Worked out before the exit test so that it matches the sizes just measured, whichever way
    // the loop ends.
    btnSpace = (H - kReservedAbove - btnHeight) / slots;
    // Written as a negation so that a height that is not a number also ends the loop.
    if (!(btnHeight > (H - kReservedAbove) - kMinGap * slots)) break;
    bool shrunk = false;
    for (std::size_t i = 0; i < n; ++i) {
      // A button at its smallest is skipped while wider ones go on shrinking. The loop must end,
      // since a round either narrows some button or finds none left to narrow.
      if (pos[i].width - 1 < kMinButtonWidth) continue;
      resizeButtons(Btns[i], pos[i]);
      shrunk = true;
    }
    if (!shrunk) {
      platform::Log::Write("checkHeight: the panel is " + std::to_string(static_cast<int>(H)) +
                           " high, too short for the column; buttons stay at their smallest");
      break;
    }
  }
  // Reached also when the column does not fit, so the buttons are still placed, using the last
  // measured space.
  setPosition();
}

void CommonManager::setPosition() {
  const std::size_t n = std::min(Btns.size(), pos.size());
  if (n == 0) return;
  auto height = [](const SceneObject& b) { return RectOf(b) ? RectOf(b)->SizeDelta().y : 0.0f; };
  // Half its height below zero, which puts the top edge of a centred button at 0; the others are
  // placed downward from it.
  Btns[0].GetTransform().SetLocalPosition({0, -0.5f * height(Btns[0]), 0});
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Centre to centre: half of this button, the gap, half of the next. Heights 100 and 60 with a
    // space of 10 give -50, then -50 - (50 + 10 + 30) = -140.
    const float y = Btns[i].GetTransform().LocalPosition().y -
                    (0.5f * height(Btns[i]) + btnSpace + 0.5f * height(Btns[i + 1]));
    Btns[i + 1].GetTransform().SetLocalPosition({0, y, 0});
  }
  if (auto* panel = RectOf(panel3)) {
    const float H = panel->RectSize().y;
    // Half of what the buttons and inner gaps leave free. After checkHeight this equals btnSpace:
    // 300 - (288 + 4) = 8, halved to 4, so the ends match the gaps.
    const float margin = 0.5f * ((H - kReservedAbove) - (btnHeight + btnSpace * static_cast<float>(n - 1)));
    if (resize) resize.GetTransform().SetLocalPosition({0, parentStartY - margin, 0});
  }
}

// Restores only the static members; the stored coins and "Level" string stay. The values repeat
// the initialisers in the class, so the two must be changed together.
void CommonManager::ResetForNewRun() {
  dress = {};
  levelCoin = {25, 30, 10, 50, 15, 100, 20, 20, 5, 5, 10};
  curLevel = -1;
  levelsComplete = {};
  curCoinCounter = curMenu = 0;
  panel3 = resize = platform::SceneObject();
  Btns.clear();
  panel3props.clear();
  btnHeight = btnSpace = parentStartY = 0;
  pos = {};
  curCharacter = 3;
  GameMode = "Story";
  pillowSprs = platform::Sprite();
  objSprs = {};
  objPos = {};
  objCount = 0;
  isPillowDesignReady = false;
}

}  // namespace game
