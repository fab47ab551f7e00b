#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Text;
}  // namespace platform

namespace game {

// A status label for trying rewarded videos by hand.
class TestCode_RequestVideoReward : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<TestCode_RequestVideoReward>& t);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void GiveReward();
  void GiveNoReward();

  static TestCode_RequestVideoReward* Instance;
  platform::Ref<platform::Text> RewardVideoText;
};

}  // namespace game
