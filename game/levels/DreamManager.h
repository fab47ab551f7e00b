#pragma once
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/reflect/SceneEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

class SettingsManager;

// The dream level: bubbles open one after another at random places, each with a random
// dream. A tap plays that dream's show (a scene event); when the scene reports the show
// over, the bubble rests on the dream's quiet picture for a while and closes, and the
// next one opens. After eight dreams the end buttons come up and Level mode is unlocked
// for good. The television changes its picture whenever an animation asks.
class DreamManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<DreamManager>& t);
  void Start() override;

  void ShowPlayPopup();
  void GotoNextStep();
  void GotoNextStep1();
  void ChangeTvSprs();
  void ShowPopup();
  void levelEnd();

  // How long a finished dream rests before its bubble closes.
  static constexpr float kRestSeconds = 4.0f;

  platform::SceneObject moreBtn;
  platform::SceneObject hAd;
  platform::SceneObject tv;
  std::vector<platform::SceneObject> nextBtn;
  std::vector<platform::SceneObject> popups;
  std::vector<platform::SceneObject> popupImgs;
  std::vector<platform::Sprite> playPopupSprs;
  std::vector<platform::Sprite> defaultSprs;
  std::vector<platform::Sprite> tvSprs;
  std::vector<platform::SceneEvent> Steps;

  int curStepPopup = 0;
  int curStepPlayPopup = 0;
  int count = 0;
  int curPopupId = 0;
  int curPlayPopupID = 0;
  int maxCount = 8;
  std::vector<int> randPopupIds;
  std::vector<int> randPlayPopupIds;
  platform::Ref<SettingsManager> settingMngr;

 private:
  // The bubble now open (read-only, for tools and scripts).
  platform::SceneObject CurPopup() const;
  // The scene gives at least one bubble with its picture and one dream.
  bool CanPlay() const;
  bool ended_ = false;
};

}  // namespace game
