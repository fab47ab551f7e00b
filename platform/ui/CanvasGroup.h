#pragma once
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// Alpha and touch rules for a UI subtree: alpha multiplies down the tree; a group that
// is not interactable disables the buttons beneath it; one whose blocksRaycasts is off
// lets touches pass through itself and its children.
class CanvasGroup : public Component {
 public:
  static void Reflect(TypeBuilder<CanvasGroup>& t);
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace platform
