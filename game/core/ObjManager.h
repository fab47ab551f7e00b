#pragma once
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Image;
class Animator;
class ParticleSystem;
}  // namespace platform

namespace game {

// What a level controller needs to know of a touched object: its number, the target it
// belongs to, where it started, whether it may be dragged and the objects linked to it.
class ObjManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<ObjManager>& t);
  void Start() override;

  platform::SceneObject obj;
  platform::SceneObject btn;
  platform::Ref<platform::Image> myImg;
  platform::Ref<platform::Animator> myAC;
  platform::Ref<platform::ParticleSystem> myParticle;
  int myID = -1;
  int myGroup = 0;
  platform::Vec3 myStartPos;
  bool isDragable = true;
  std::vector<platform::SceneObject> myParts;
};

}  // namespace game
