/*
 * Registers a canvas group's settings by name; Selectable::IsInteractable reads the interactable
 * flag while climbing the tree.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/reflect/TypeBuilder.h"

namespace platform {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace platform
