/*
 * Stores the object's place at start beside the links and numbers that are set on it through
 * reflection.
 */
#include "game/core/ObjManager.h"

#include "platform/media/Animator.h"
#include "platform/media/ParticleSystem.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

namespace game {

void ObjManager::Reflect(platform::TypeBuilder<ObjManager>& t) {
  t.Field("obj", &ObjManager::obj)
      .Field("btn", &ObjManager::btn)
      .Field("myImg", &ObjManager::myImg)
      .Field("myAC", &ObjManager::myAC)
      .Field("myParticle", &ObjManager::myParticle)
      .Field("myID", &ObjManager::myID)
      .Field("myGroup", &ObjManager::myGroup)
      .Field("myStartPos", &ObjManager::myStartPos)
      .Field("isDragable", &ObjManager::isDragable)
      .Field("myParts", &ObjManager::myParts);
}

// The position is relative to the parent, and it overwrites a value given earlier through the
// reflected myStartPos field.
void ObjManager::Start() { myStartPos = GetTransform().LocalPosition(); }

}  // namespace game
