#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Brings the hint hand back when nothing has happened for a while: after `delay` seconds
// of game time without a touch, while no hint is on screen, the hand moves (again and
// again) from the first entry of `froms` that is visible and touchable to the matching
// entry of `tos`, so from the tool or piece of the current step to its target. The next touch hides it and the
// wait starts over. Entries whose object or target is switched off, shrunk away or
// see-through are skipped; once `doneWhen` shows (a next button), no hint comes back.
class IdleHint : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<IdleHint>& t);
  void Update() override;

  platform::SceneObject hand;
  std::vector<platform::SceneObject> froms;
  std::vector<platform::SceneObject> tos;
  platform::SceneObject doneWhen;
  float delay = 4;
  float duration = 1.5f;
  // Runtime: seconds since the last touch or hint, and whether the hand shown is ours.
  float idleTime = 0;
  bool isShowing = false;

  // Active, not shrunk to nothing and not see-through, up through its parents.
  static bool Visible(const platform::SceneObject& o);
  // No canvas group above it lets touches through: the level lets it be picked up now.
  static bool Touchable(const platform::SceneObject& o);
};

}  // namespace game
