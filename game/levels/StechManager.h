#pragma once
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

class SettingsManager;

// Opens the sewing scene: the player taps one of the cloth patterns, the choice is
// stored ("PillowId") and every cloth-coloured object of the table wears it; the
// choice panel shrinks away, the table pops up and the scissors come in with a hint.
class StechManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<StechManager>& t);
  void Start() override;

  void changeClothColor(int n);
  void switchPanel();
  void showScissorAndLineToCut();

  platform::Ref<SettingsManager> settingMngr;
  std::vector<platform::Sprite> clothSprs, pieceCloth, flatSprs, finalPillowSprs;
  platform::SceneObject Panel1, Panel2, cloth, scissor, dummyLine, firstCutArrow, hand, flatPillow, pillow2;
  std::vector<platform::SceneObject> cutPiece;
  int pillowId = 0;

  static constexpr float kTableScale = 0.86f;
};

}  // namespace game
