/*
 * Shows the outcome of a rewarded video in one text label. Start writes the neutral line, and
 * GiveReward or GiveNoReward replaces it. Awake publishes the object as Instance, and OnDestroy
 * withdraws it.
 */
#include "game/ads/TestCode_RequestVideoReward.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace game {

TestCode_RequestVideoReward* TestCode_RequestVideoReward::Instance = nullptr;

namespace {
// Replaces the whole text; an unset label is skipped.
void Show(platform::Ref<platform::Text>& label, const char* text) {
  if (label) label->text = text;
}
}  // namespace

void TestCode_RequestVideoReward::Reflect(platform::TypeBuilder<TestCode_RequestVideoReward>& t) {
  t.Field("RewardVideoText", &TestCode_RequestVideoReward::RewardVideoText)
      .Op("GiveReward", &TestCode_RequestVideoReward::GiveReward)
      .Op("GiveNoReward", &TestCode_RequestVideoReward::GiveNoReward);
}

void TestCode_RequestVideoReward::Awake() { Instance = this; }

// The static must never point at a destroyed label holder.
void TestCode_RequestVideoReward::OnDestroy() {
  // If a second holder has woken since, Instance points to that one and must outlast this one's
  // destruction.
  if (Instance == this) Instance = nullptr;
}

void TestCode_RequestVideoReward::Start() { Show(RewardVideoText, "Reward video status: "); }

void TestCode_RequestVideoReward::GiveReward() {
  Show(RewardVideoText, "Reward video status: ONCOMPLETE Reward has been given!");
}

void TestCode_RequestVideoReward::GiveNoReward() {
  Show(RewardVideoText, "Reward video status: ONFAILED Reward has not been given!");
}

}  // namespace game
