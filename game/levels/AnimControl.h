#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

class FightManager;
class DreamManager;

// Sits on a character beside its animator and hands the pop-up animation's events to
// the level controller, with the character's number. Other scenes may add their own
// controller field and relays here; each relay does nothing without its controller.
class AnimControl : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<AnimControl>& t);

  void AnimStart();
  void PillowAnimStart();
  void AnimEnd();
  // The dream scene's television: a new picture on each event.
  void ChangeTVSprs();

  platform::Ref<FightManager> fightMngr;
  int myID = 0;
  platform::Ref<DreamManager> dreamMngr;
};

}  // namespace game
