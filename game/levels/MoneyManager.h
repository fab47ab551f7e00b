#pragma once
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Camera;
class ParticleSystem;
}  // namespace platform

namespace game {

class ObjManager;

// The money level: a sum laid out as coins and notes that the player drags, one by one,
// into the place each belongs in. A piece that lands snaps in with a sparkle and stays;
// after the last one the flower effect and the next button come up.
class MoneyManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<MoneyManager>& t);
  void Start() override;

  void GenerateCorrency();
  void OnDrag(platform::SceneObject obj);
  void HitTest(platform::SceneObject obj);
  void Check();

  // The sum when nothing else is stored.
  static constexpr int kDefaultMoney = 87;
  // A drop closer than this (world units) to its place lands.
  static constexpr float kHitDistance = 1.0f;
  static constexpr int kSparkleParticles = 30;
  // A piece dropped elsewhere glides back this fast rather than jumping.
  static constexpr float kReturnSeconds = 0.3f;

  platform::Ref<platform::Camera> myCamera;
  platform::SceneObject moneyObj;
  platform::SceneObject nextBtn;
  platform::SceneObject flowerP;
  platform::SceneObject parentObj;
  platform::Ref<platform::ParticleSystem> partcle;
  std::vector<platform::SceneObject> moneyies;
  std::vector<platform::Sprite> moeneySprs;
  std::vector<int> rsVals;

  int coinCount = 0;
  platform::Ref<ObjManager> objMngr;
  // The pieces laid out, in creation order (read-only for tools and tests).
  std::vector<platform::SceneObject> pieces;

 private:
  std::vector<platform::SceneObject> Pieces() const { return pieces; }
  // A piece in its place takes no more drags or drops.
  static bool Landed(const platform::SceneObject& obj);
  void ShowNextButton();
};

}  // namespace game
