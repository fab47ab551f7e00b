/*
 * Decides whether a control may respond by climbing from its own object to the root; disabled
 * groups do not count.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (SceneObject o = Object(); o; o = o.Parent())
    for (auto* g : o.GetComponents<CanvasGroup>())
      if (g->IsEnabled() && !g->interactable) return false;
  return true;
}

}  // namespace platform
